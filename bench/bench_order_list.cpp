// Order list benchmark, offscreen, against the demo backend served from a thread of this
// process with 1,107 orders: the list page's first frame (its skeleton) beside the sign-in
// page's, each loaded the same way in a fresh window; then the page opened on a 100-row
// page to its first frame with rows (once first on its own, the first open in the process;
// then in each run, with the wait for the rows and the stub's own work on them), the
// further pages (time per page), resident memory per 1,000 rows (in the runs and as a
// fresh process's first list, on the run's platform), and the worst frame of all runs
// while flicking through the loaded rows, with the spread of every flicked frame of every
// run, pooled, and each frame over 16 ms. Every other figure is the median of the runs. Run by hand, in a Release build:
// ./bench_order_list [runs]; on a display, as the app runs there (its render loop drawing
// on a thread of its own), with "-platform xcb" after the runs.

#include "demo_data.h"
#include "lab_orders_screen_controller.h"
#include "list_bench.h"
#include "order_screens.h"

using namespace velto;

int main(int argc, char *argv[])
{
    // As the app's start does: the feature's pages and the text styles they draw.
    registerOrderScreens();
    bench::ListTarget target;
    target.title = QStringLiteral("order list");
    target.page = QUrl(QStringLiteral("qrc:/qt/qml/Velto/Orders/qml/LabOrdersScreen.qml"));
    target.args = {{QStringLiteral("labId"), QStringLiteral("LAB-001")}};
    target.screenName = QStringLiteral("labOrdersScreen");
    target.listName = QStringLiteral("ordersList");
    LabOrdersScreenController::setPageSize(100);
    target.model = [](QObject *page) -> PagedListModel * {
        auto *controller = page->property("controller").value<LabOrdersScreenController *>();
        return controller ? controller->model() : nullptr;
    };
    target.rows = 1100;
    target.route = QStringLiteral("/labs/LAB-001/orders");
    target.capabilities = R"(["LAB_ORDR:VIEW"])";
    target.install = [](test::StubBackend &stub) { test::installDemoOrders(stub, 1100); };
    target.searchMethod = "POST";
    target.searchPath = QStringLiteral("/svc/labOrder/orders"); // the registry fixture's orders path
    return bench::listBenchmarkMain(argc, argv, target);
}
