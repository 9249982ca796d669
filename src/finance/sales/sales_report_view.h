#pragma once

// What the sales report's cards show of a report, as rows for QML. Amounts are "₹" with a
// compact amount; links are kept only when they are paths inside the app.

#include <QString>
#include <QVariantList>

#include <optional>

namespace velto {

struct LabSalesReport;
struct ReportPeriod;

namespace sales_report_view {

// A link a card may follow: a path inside the app ("/labs/..."), else "" (a web address,
// a scheme, "//host" or nothing is never followed).
QString inAppLink(const std::optional<QString> &link);

// "5/3/2026 – 16/3/2026"; each side empty when its date is absent.
QString periodText(const std::optional<ReportPeriod> &period);

// [{colorToken, iconName, value, label, subLabel, hasTrend, trendUp, trendText}]
QVariantList stats(const LabSalesReport &report);
// [{rank, name, testLink, orderLink, unitsText, revenueText, percentText, colorToken, progress}]
QVariantList tests(const LabSalesReport &report);
// "3 best sellers · 127 total units"
QString testsSubtitle(const LabSalesReport &report);
// [{method, iconName, countText, amountText, percentText, colorToken, link, progress}]
QVariantList payments(const LabSalesReport &report);
// "4 methods · ₹184.5K total"
QString paymentsSubtitle(const LabSalesReport &report);
// "₹184.5K"
QString paymentsTotal(const LabSalesReport &report);
// [{label, status, colorToken, amountText, shareText, roundShareText, weight, link}];
// weight is the stage's part of the bar, 0 to 1.
QVariantList stages(const LabSalesReport &report);
// "₹535.5K total revenue in pipeline"
QString pipelineSubtitle(const LabSalesReport &report);

} // namespace sales_report_view

} // namespace velto
