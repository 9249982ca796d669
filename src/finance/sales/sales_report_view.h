#pragma once

// What the sales report's cards show of a report, as rows for QML. Amounts are "₹" with a
// compact amount; links are kept only when they are paths inside the app.

#include <QString>
#include <QVariantList>
#include <QtGlobal>

#include <limits>
#include <optional>

namespace velto {

struct LabSalesReport;
struct ReportPeriod;

namespace sales_report_view {

// How many rows each fixed card draws at most; the card says how many there are in all.
constexpr qsizetype kMostStats = 12;
constexpr qsizetype kMostRows = 25;
constexpr qsizetype kMostStages = 24;
constexpr qsizetype kAll = std::numeric_limits<qsizetype>::max();

// A link a card may follow: a path inside the app ("/labs/..."), else "" (a web address,
// a scheme, "//host" or nothing is never followed).
QString inAppLink(const std::optional<QString> &link);

// "5/3/2026 – 16/3/2026"; each side empty when its date is absent.
QString periodText(const std::optional<ReportPeriod> &period);

// The row lists give the first `most` rows; shares, bars and totals count every row.
// Amounts that are not finite count as absent.
// [{colorToken, iconName, value, label, subLabel, hasTrend, trendUp, trendText}]
QVariantList stats(const LabSalesReport &report, qsizetype most = kAll);
// [{rank, name, testLink, orderLink, unitsText, revenueText, percentText, colorToken, progress}]
QVariantList tests(const LabSalesReport &report, qsizetype most = kAll);
// The units of all tests; a sum past the range of qint64 stays at its end.
qint64 totalUnits(const LabSalesReport &report);
// "3 best sellers · 127 total units"
QString testsSubtitle(const LabSalesReport &report);
// [{method, iconName, countText, amountText, percentText, colorToken, link, progress}]
QVariantList payments(const LabSalesReport &report, qsizetype most = kAll);
// "4 methods · ₹184.5K total"
QString paymentsSubtitle(const LabSalesReport &report);
// "₹184.5K"
QString paymentsTotal(const LabSalesReport &report);
// [{label, status, colorToken, amountText, shareText, roundShareText, weight, link}];
// weight is the stage's part of the bar, 0 to 1.
QVariantList stages(const LabSalesReport &report, qsizetype most = kAll);
// "₹535.5K total revenue in pipeline"
QString pipelineSubtitle(const LabSalesReport &report);
// "Showing 25 of 10,000" when a card draws fewer rows than it has, else "".
QString moreText(qsizetype shown, qsizetype total);

} // namespace sales_report_view

} // namespace velto
