// Test list benchmark, offscreen, against the demo backend served from a thread of this
// process with the demo catalogue grown to 1,040 tests: the list page's first frame (its
// skeleton) beside the sign-in page's, each loaded the same way in a fresh window; then
// the page to its first frame with its first 15 rows (once first on its own, the first
// open in the process; then in each run, with the wait for the rows and the stub's own
// work on them), the further pages up to 1,000 rows (time per page), resident memory per
// 1,000 rows (in the runs and as a fresh process's first list, on the run's platform), and
// the worst frame of all runs while flicking through them, with the spread of every flicked
// frame of every run, pooled, and each frame over 16 ms. Every other figure is the median
// of the runs. Run by hand, in
// a Release build: ./bench_test_list [runs]

#include "catalogue_screens.h"
#include "demo_data.h"
#include "lab_tests_screen_controller.h"
#include "list_bench.h"

using namespace velto;

int main(int argc, char *argv[])
{
    // As the app's start does: the feature's pages and the text styles they draw.
    registerCatalogueScreens();
    bench::ListTarget target;
    target.title = QStringLiteral("test list");
    target.page = QUrl(QStringLiteral("qrc:/qt/qml/Velto/Catalogue/qml/LabTestsScreen.qml"));
    target.args = {{QStringLiteral("labId"), QStringLiteral("LAB-001")}};
    target.screenName = QStringLiteral("labTestsScreen");
    target.listName = QStringLiteral("testsList");
    target.model = [](QObject *page) -> PagedListModel * {
        auto *controller = page->property("controller").value<LabTestsScreenController *>();
        return controller ? controller->model() : nullptr;
    };
    target.rows = 1000;
    target.route = QStringLiteral("/labs/LAB-001/tests");
    target.capabilities = R"(["FACILITY:VIEW","FACILITY:UPDATE","FACILITY:DELETE"])";
    target.install = [](test::StubBackend &stub) { test::installDemoCatalogue(stub, 1000); };
    target.searchMethod = "POST";
    target.searchPath = QStringLiteral("/svc/catalog/searchLabTest");
    return bench::listBenchmarkMain(argc, argv, target);
}
