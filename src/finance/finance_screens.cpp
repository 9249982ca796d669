/*
 * Registers each finance page with the router under its QML file name.
 */
#include "finance_screens.h"

#include "router.h"

#include <QUrl>

namespace velto {

void registerFinanceScreens()
{
    // One name serves as both route name and file name, so renaming a QML file also changes the
    // name that navigation must use.
    const auto page = [](const char *name) {
        Router::registerScreen(QString::fromLatin1(name), QUrl(QStringLiteral("qrc:/qt/qml/Velto/Finance/qml/") +
                                                               QString::fromLatin1(name) + QStringLiteral(".qml")));
    };
    page("LabSettlementDashboardScreen");
    page("LabSettlementListScreen");
    page("LabSettlementDetailScreen");
    page("LabSalesReportScreen");
    page("BulkDiscountScreen");
    page("BulkDiscountLogDetailScreen");
}

} // namespace velto
