#pragma once

// What the order tests share: the signed-in session of the shared harness with the demo
// orders on the stub and the order desk's capabilities.

#include "app_config.h"
#include "app_context.h"
#include "capability_auth.h"
#include "environment.h"
#include "fonts.h"
#include "local_storage.h"
#include "login_response.h"
#include "preferences.h"
#include "router.h"
#include "theme.h"

#include "async_wait.h"
#include "demo_data.h"
#include "session_harness.h"

#include <QFuture>
#include <QTest>

#include <nlohmann/json.hpp>

namespace velto::test {

// The demo lab whose orders the order tests work on.
inline const QString kDemoLab = QStringLiteral("LAB-001");

class OrderHarness : public SessionHarness
{
public:
    // The orders path of the registry fixture.
    static QString ordersPath() { return QStringLiteral("/svc/labOrder/orders"); }
    static QString orderPath(const QString &orderId)
    {
        return QStringLiteral("/svc/labOrder/getOrder/") + kDemoLab + QLatin1Char('/') + orderId;
    }

    // Call from initTestCase; `olderOrders` more demo orders give the list pages.
    void start(int olderOrders = 0) { SessionHarness::start(capabilities(), demoOrders(olderOrders)); }
    // Call from initTestCase of a test that shows pages.
    void startPages(int olderOrders = 0) { SessionHarness::startPages(capabilities(), demoOrders(olderOrders)); }

private:
    static QStringList capabilities() { return {QStringLiteral("LAB_ORDR:VIEW"), QStringLiteral("LAB_ORDR:*")}; }
    static Routes demoOrders(int olderOrders)
    {
        return [olderOrders](StubBackend &stub) { installDemoOrders(stub, olderOrders); };
    }
};

} // namespace velto::test
