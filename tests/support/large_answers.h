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

} // namespace velto::test
