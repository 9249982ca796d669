/*
 * Points process-wide state at one harness, so that the code under test works against a local stub
 * and a temporary directory. start() builds this in layers, each resting on earlier ones:
 * preferences path, running stub, its address in the environment, configuration, routes, context,
 * user, capabilities and last the prompter. startPages() runs start() and then adjusts the result
 * for tests that show pages. finish() takes down the prompter and the context, and finishSession()
 * logs out of the local storage before that.
 */
#include "session_harness.h"

#include "app_config.h"
#include "capability_auth.h"
#include "environment.h"
#include "fonts.h"
#include "local_storage.h"
#include "login_response.h"
#include "preferences.h"
#include "router.h"
#include "theme.h"

#include "async_wait.h"

#include <QCoreApplication>
#include <QTest>

#include <nlohmann/json.hpp>

namespace velto::test {

void SessionHarness::start(const QStringList &capabilities, const Routes &routes)
{
    QVERIFY(dir.isValid());
    Preferences::setStorePath(dir.filePath(QStringLiteral("prefs.ini")));
    // One entry per test program: they run side by side on one keyring.
    LocalStorage::setProtectedStoreService(QStringLiteral("VeltoProviderTest-") + QCoreApplication::applicationName());
    QVERIFY(stub.start());
    // The stub must be listening by now, because the base URL carries the port it was given on
    // start.
    Environment::loadFromText("API_BASE_URL=" + stub.baseUrl().toUtf8() + "\n");
    loadConfig();
    if (routes)
        routes(stub);
    context = std::make_unique<AppContext>(Router::instance(), nullptr);
    context->publish();
    context->authState().setUser(LoginResponse::fromJson(nlohmann::ordered_json{{"token", "t"},
                                                                                {"type", "Bearer"},
                                                                                {"refreshToken", "r"},
                                                                                {"id", "USR-ADMIN-1"},
                                                                                {"name", "Asha Admin"},
                                                                                {"roles", {"LAB_ADMIN"}},
                                                                                {"entity", "LAB"},
                                                                                {"entityId", "LAB-001"},
                                                                                {"status", "ACTIVE"}}));
    // Needs the context made above. It also runs after the routes, so its own capabilities route
    // replaces one they may have set.
    grant(capabilities);
    Prompter::setInstance(&prompter);
}

void SessionHarness::startPages(const QStringList &capabilities, const Routes &routes)
{
    QVERIFY(loadApplicationFonts());
    Theme::instance()->setTransitionDuration(0);
    start(capabilities, routes);
    // Undoes the last step of start(), so it has to follow that call.
    Prompter::setInstance(nullptr);
    storeSession();
}

void SessionHarness::storeSession()
{
    // Dereferences the current user, so start() must have signed one in.
    test::await(LocalStorage::saveAuthData(*context->authState().currentUser()));
}

void SessionHarness::finishSession()
{
    test::await(LocalStorage::logout());
    finish();
}

void SessionHarness::loadConfig()
{
    test::await(AppConfig::instance().loadFromDto(
        AppConfigDTO::fromJson(nlohmann::ordered_json::parse(StubBackend::appConfigFixture().toStdString()))));
}

void SessionHarness::grant(const QStringList &capabilities)
{
    // Made an array explicitly, so that an empty list is sent as [] and not as null. A and B give
    // {"data":["A","B"]}.
    nlohmann::ordered_json data = nlohmann::ordered_json::array();
    for (const QString &c : capabilities)
        data.push_back(c.toStdString());
    // Registering replaces the earlier answer, so a second grant swaps the whole set instead of
    // adding to it.
    stub.on("GET", QString::fromLatin1(CapabilityAuth::capabilitiesPath),
            StubReply::json(QByteArray::fromStdString(nlohmann::ordered_json{{"data", data}}.dump())));
    test::await(context->capabilities().loadCapabilities({QStringLiteral("LAB_ADMIN")}));
}

void SessionHarness::finish()
{
    // The prompter is a member of this harness, so the global pointer must not outlive it.
    Prompter::setInstance(nullptr);
    context.reset();
}

QByteArray SessionHarness::lastBodyTo(const QString &path) const
{
    // Empty bytes mean either that no request came or that the last one had no body.
    const auto sent = stub.requestsTo(path);
    return sent.isEmpty() ? QByteArray() : sent.last().body;
}

} // namespace velto::test
