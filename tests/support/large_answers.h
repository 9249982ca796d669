#pragma once

// Answers with many entries in every list, as JSON body bytes for the stub backend: the
// views' tests and the benchmarks open a screen with them to show that its cost follows
// the answer at most linearly and that fixed blocks draw a bounded number of items.

#include <QByteArray>
#include <QString>

namespace velto::test {

// The lab home's answer for LAB-001 with `n` entries in each list of the role's block
// (quick actions, order and test counters, roles, recent orders; the field and clinical
// lists). `role`: "LAB_ADMIN", "LAB_ASSISTANT", "PHLEBOTOMIST", "FIELD_TECHNICIAN" or
// "PATHOLOGIST"; the first pending report also names `n` tests.
QByteArray largeLabDashboard(int n, const QString &role = QStringLiteral("LAB_ADMIN"));
// The provider's home with `n` key figures, stages in each pipeline and businesses.
QByteArray largeProviderDashboard(int n);

// The sales report of LAB-001 (the answer itself, not an envelope) with `n` entries in
// each list: days, headline figures, top tests, payment methods and pipeline stages.
QByteArray largeSalesReport(int n);
// One page of LAB-001's settlement search (an envelope) holding `n` settlements, the only
// page there is.
QByteArray largeSettlementPage(int n);
// The discount log "dl-large" of LAB-001 (an envelope of the flat log) with `n` items on
// its only page and the three applied values of a percentage discount.
QByteArray largeDiscountLog(int n);

} // namespace velto::test
