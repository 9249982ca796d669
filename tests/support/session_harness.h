#pragma once

// A signed-in session for controller and view tests: the stub backend on the
// process-wide configuration, a published application context with a signed-in lab
// administrator and the capabilities the stub grants, and a prompter that answers as a
// test tells it.

#include "app_context.h"

#include "fake_prompter.h"
#include "stub_backend.h"

#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace velto::test {

class SessionHarness
{
public:
    using Routes = std::function<void(StubBackend &)>;

    QTemporaryDir dir;
    StubBackend stub;
    std::unique_ptr<AppContext> context;
    FakePrompter prompter;

    // Call from initTestCase: `routes` are installed on the started stub before the
    // user signs in with `capabilities`; the prompter answers from then on.
    void start(const QStringList &capabilities, const Routes &routes = {});
    // Call from initTestCase of a test that shows pages: the fonts, no transitions, the
    // pages asking through the real dialogs, and the session stored as the app keeps it.
    void startPages(const QStringList &capabilities, const Routes &routes = {});

    void storeSession();
    // Call from cleanupTestCase after startPages or storeSession: the stored session goes too.
    void finishSession();
    // The registry of the stub (a sign-out clears it).
    void loadConfig();
    // The capabilities the signed-in user holds from now on.
    void grant(const QStringList &capabilities);
    void finish();

    QByteArray lastBodyTo(const QString &path) const;
};

} // namespace velto::test
