// The demo's accounts: sign-in, renewal, sign-out, the access descriptor and the
// capabilities of a lab administrator, so that a newcomer can sign in and land.
#include "demo_data.h"

#include "stub_backend.h"

#include <QDateTime>

#include <nlohmann/json.hpp>

namespace velto::test {

namespace {

using Json = nlohmann::ordered_json;

// An unsigned token whose payload carries an expiry eight hours ahead: the app reads
// only "exp"; the demo backend accepts whatever it issued.
QByteArray demoToken(const QByteArray &subject)
{
    const auto part = [](const QByteArray &text) {
        return text.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    };
    const qint64 exp = QDateTime::currentSecsSinceEpoch() + 8 * 3600;
    return part(R"({"alg":"none","typ":"JWT"})") + '.' +
           part("{\"sub\":\"" + subject + "\",\"exp\":" + QByteArray::number(exp) + "}") + '.' + part("demo");
}

Json demoUser()
{
    return Json{{"token", demoToken("u-admin").toStdString()},
                {"type", "Bearer"},
                {"refreshToken", "demo-refresh-u-admin"},
                {"id", "u-admin"},
                {"name", "Asha Rao"},
                {"email", "admin@velto.demo"},
                {"phone", "+919800000001"},
                {"authorities", nullptr},
                {"capabilities", Json::array()},
                {"roles", {"LAB_ADMIN"}},
                {"entity", "LAB"},
                {"entityId", "LAB-001"},
                {"status", "ACTIVE"},
                {"layout", nullptr}};
}

QByteArray envelope(const Json &data, bool success = true, const char *message = "")
{
    return Json{{"success", success}, {"message", message}, {"data", data}}.dump().c_str();
}

} // namespace

void installDemoSession(StubBackend &backend)
{
    backend.on("POST", QStringLiteral("/user/auth/v1/signin"), [](const RecordedRequest &r) {
        const Json body = Json::parse(r.body.toStdString(), nullptr, false);
        const bool known = body.is_object() && body.value("username", "") == kDemoUserName &&
                           body.value("password", "") == kDemoPassword;
        if (!known)
            return StubReply::json(envelope(nullptr, false, "Invalid username or password"));
        return StubReply::json(envelope(demoUser()));
    });
    backend.on("POST", QStringLiteral("/user/auth/v1/refresh-token"), [](const RecordedRequest &r) {
        const Json body = Json::parse(r.body.toStdString(), nullptr, false);
        if (!body.is_object() || body.value("refreshToken", "") != "demo-refresh-u-admin")
            return StubReply::json(envelope(nullptr, false, "Session expired"));
        return StubReply::json(envelope(demoUser()));
    });
    backend.on("POST", QStringLiteral("/user/auth/v1/logout"),
               StubReply::json(envelope(nullptr, true, "Signed out")));
    backend.on("GET", QStringLiteral("/user/v1/capabilities"), StubReply::json(Json{
        {"data", {"LAB_ORDR:VIEW", "LAB_ORDR:*", "FACILITY:*", "USER_MGMT:*", "LAB:READ"}}}.dump().c_str()));
    backend.on("GET", QStringLiteral("/user/v1/access"), [](const RecordedRequest &) {
        const Json nav = Json::array({
            {{"id", "nav-dashboard"}, {"label", "Dashboard"}, {"route", "/dashboard"}, {"icon", "layout-dashboard"}, {"order", 1}},
            {{"id", "nav-labs"}, {"label", "Labs"}, {"route", "/labs"}, {"icon", "flask-conical"}, {"order", 2}},
            {{"id", "nav-lab-home"}, {"label", "Home"}, {"route", "/labs/LAB-001"}, {"icon", "house"}, {"order", 1},
             {"entity", "LAB"}, {"entityId", "LAB-001"}},
            {{"id", "nav-lab-orders"}, {"label", "Orders"}, {"route", "/labs/LAB-001/orders"}, {"icon", "clipboard-list"},
             {"order", 2}, {"entity", "LAB"}, {"entityId", "LAB-001"}, {"requiredCapabilities", {"LAB_ORDR:VIEW"}}},
        });
        return StubReply::json(envelope(Json{{"landingRoute", "/labs/LAB-001"}, {"verticals", {"LAB"}}, {"navigation", nav}}));
    });
    backend.on("GET", QStringLiteral("/user/auth/v1/verification-modes"),
               StubReply::json(R"([{"label":"Email","value":"EMAIL"},{"label":"Mobile","value":"MOBILE"}])"));
}

} // namespace velto::test
