#pragma once

// What the settlement tests share: the signed-in session of the shared harness with the
// demo finance on the stub, and fixtures the demo does not hold (many settlements, odd
// rows, one settlement shaped by a test).

#include "demo_data.h"
#include "session_harness.h"

#include <QByteArray>
#include <QStringList>

namespace velto::test {

// The settlement search of LAB-001 answered from `count` made-up settlements ("stl-f01",
// ...; every fourth pending, failed, completed and processing in turn), `pageSize` to a
// page as asked. `odd` rows are put in place of the made-up ones on the first page, as
// raw JSON texts (a row with an unknown status, one without an id, a number).
void serveSettlementPages(StubBackend &stub, int count, const QList<QByteArray> &odd = {});
// GET of one settlement "stl-x" answered with the demo's pending settlement of LAB-001
// ("stl-0043") with `patch` merged over it (a JSON object text; null removes a key).
void serveSettlement(StubBackend &stub, const QByteArray &patch);

class FinanceHarness : public SessionHarness
{
public:
    static QString searchPath() { return QStringLiteral("/svc/orderConfig/settlements/lab/LAB-001"); }
    static QString statisticsPath() { return QStringLiteral("/svc/orderConfig/settlements/statistics/LAB-001"); }
    static QString configPath() { return QStringLiteral("/svc/provider/labs/settlement/LAB-001/settlement-config"); }
    static QString settlementPath(const QString &id) { return QStringLiteral("/svc/orderConfig/settlements/") + id; }
    static QStringList capabilities() { return {QStringLiteral("FACILITY:VIEW")}; }

    // Call from initTestCase.
    void start() { SessionHarness::start(capabilities(), demoFinance()); }
    // Call from initTestCase of a test that shows pages.
    void startPages() { SessionHarness::startPages(capabilities(), demoFinance()); }
    // The demo's finance as it starts, the recorded payment gone.
    void reinstall() { installDemoFinance(stub); }

private:
    static Routes demoFinance()
    {
        return [](StubBackend &stub) { installDemoFinance(stub); };
    }
};

} // namespace velto::test
