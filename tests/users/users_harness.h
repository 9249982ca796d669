#pragma once

// What the users tests share: the signed-in session of the shared harness with the demo
// users on the stub and the user-management capabilities.

#include "demo_data.h"
#include "session_harness.h"

#include <QStringList>

namespace velto::test {

class UsersHarness : public SessionHarness
{
public:
    static QString searchPath() { return QStringLiteral("/svc/user/getUsers"); }
    static QStringList allCapabilities()
    {
        return {QStringLiteral("USER_MGMT:CREATE"), QStringLiteral("USER_MGMT:UPDATE"),
                QStringLiteral("USER_MGMT:DEACTIVATE")};
    }

    // Call from initTestCase.
    void start() { SessionHarness::start(allCapabilities(), demoUsers()); }
    // Call from initTestCase of a test that shows pages.
    void startPages() { SessionHarness::startPages(allCapabilities(), demoUsers()); }
    // The users as the demo backend starts with them.
    void reinstall() { installDemoUsers(stub); }

private:
    static Routes demoUsers()
    {
        return [](StubBackend &stub) { installDemoUsers(stub); };
    }
};

} // namespace velto::test
