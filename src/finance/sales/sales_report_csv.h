#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace velto {

struct LabSalesReport;

namespace sales_report_csv {

// One cell as a spreadsheet reads it back as the same text: a text that a spreadsheet
// would run as a formula (first character = + - @, tab or carriage return) gets a
// leading apostrophe; a cell with a comma, quote or line break is quoted, quotes doubled.
QString cell(const QString &text);
// One line of cells, ended by CR LF.
QString line(const QStringList &cells);

// The loaded report as a spreadsheet: the lab and period, the summary, the days, the top
// tests, the payment methods, the headline figures and the pipeline, each section under
// its title. UTF-8 with a byte-order mark, so spreadsheets read "₹" right. Numbers are
// written plain (12850, 870.28) and only when finite; every other field, the dates
// included, goes through cell().
QByteArray write(const LabSalesReport &report);

// "sales-report-2026-12-01-to-2026-12-16.csv" from the period's dates, or
// "sales-report.csv" without them.
QString fileName(const LabSalesReport &report);

} // namespace sales_report_csv

} // namespace velto
