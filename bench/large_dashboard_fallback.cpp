// Stand-ins for the dashboards' large answers until their generators are in
// tests/support/large_answers.cpp: weak, so the real ones take their place once linked,
// and empty, so the benchmark reports those screens as not measured. Delete this file
// then.

#include <QByteArray>
#include <QString>

namespace velto::test {

__attribute__((weak)) QByteArray largeLabDashboard(int, const QString &)
{
    return {};
}

__attribute__((weak)) QByteArray largeProviderDashboard(int)
{
    return {};
}

} // namespace velto::test
