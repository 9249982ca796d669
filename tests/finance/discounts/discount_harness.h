#pragma once

// What the bulk discount tests share: the signed-in session of the shared harness with
// the demo finance (the discount logs and applying), the demo catalogue (the mapped-test
// search) and the catalogue's option sets on the stub.

#include "demo_data.h"
#include "session_harness.h"

#include <QList>

namespace velto::test {

// `count` logs of LAB-001, twenty to a page from page 1.
void serveLogs(StubBackend &stub, int count);

// The page a server reports back with a log's items: the one asked for, or the one after it.
enum class Reports { AskedPage, NextPage };

// One log "dl-x" of LAB-001 with `count` items ("Test 0", ...), twenty to a page from
// page 0, reporting the page as `reports` says. Nested answers carry the summary only on
// page 0; flat ones carry its keys on every page. A page listed in `failing` is refused
// once (without a message).
void serveLog(StubBackend &stub, int count, Reports reports, bool flat, QList<int> failing = {});

class DiscountHarness : public SessionHarness
{
public:
    static QString applyPath() { return QStringLiteral("/svc/catalog/lab-test/map/bulk-discount"); }
    static QString logsPath() { return QStringLiteral("/svc/catalog/lab-test/map/discount-logs/LAB-001"); }
    static QString logPath(const QString &id) { return logsPath() + u'/' + id; }
    static QString searchPath() { return QStringLiteral("/svc/catalog/searchLabTest"); }
    static QString optionsPath() { return QStringLiteral("/svc/catalog/data/options/labTest"); }

    // Call from initTestCase.
    void start() { SessionHarness::start({}, &install); }
    // Call from initTestCase of a test that shows pages.
    void startPages() { SessionHarness::startPages({}, &install); }
    // The demo as it starts, every change of a test gone.
    void reinstall() { install(stub); }

private:
    static void install(StubBackend &stub)
    {
        installDemoOrders(stub);
        installDemoFinance(stub);
        installDemoCatalogue(stub);
    }
};

} // namespace velto::test
