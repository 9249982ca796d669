#pragma once

// What the catalogue tests share: the signed-in session of the shared harness with the
// demo catalogue on the stub and the facility capabilities.

#include "demo_data.h"
#include "session_harness.h"

#include <QStringList>

namespace velto::test {

class CatalogueHarness : public SessionHarness
{
public:
    static QString searchPath() { return QStringLiteral("/svc/catalog/searchLabTest"); }
    static QStringList allCapabilities()
    {
        return {QStringLiteral("FACILITY:VIEW"), QStringLiteral("FACILITY:UPDATE"), QStringLiteral("FACILITY:DELETE")};
    }

    // Call from initTestCase.
    void start() { SessionHarness::start(allCapabilities(), demoCatalogue()); }
    // Call from initTestCase of a test that shows pages.
    void startPages() { SessionHarness::startPages(allCapabilities(), demoCatalogue()); }
    // A fresh catalogue, as the demo backend starts with.
    void reinstall() { installDemoCatalogue(stub); }

private:
    static Routes demoCatalogue()
    {
        return [](StubBackend &stub) { installDemoCatalogue(stub); };
    }
};

} // namespace velto::test
