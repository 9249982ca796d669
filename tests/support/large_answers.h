#pragma once

// Answers with many entries in every list, as JSON body bytes for the stub backend: the
// views' tests and the benchmarks open a screen with them to show that its cost follows
// the answer at most linearly and that fixed blocks draw a bounded number of items.

#include <QByteArray>
#include <QString>

namespace velto::test {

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
