// The demo's accounts: sign-in, renewal, sign-out, the access descriptor and the
// capabilities of one account per kind of landing, so that a newcomer can sign in and
// land: a lab administrator on its lab (by its entity), a provider user on the route its
// access descriptor names (one of them with no lab yet), and an account that waits for
// verification. The phlebotomist is the agent "USR-PHL-204" of the demo orders.
#include "demo_data.h"
#include "demo_wire.h"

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
    // Each part is encoded by itself, and the base64url alphabet has no dot, so accountOf can
    // split the finished token on '.' and always find three parts.
    const auto part = [](const QByteArray &text) {
        return text.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    };
    // Counted in seconds from the moment of the call, so a renewal moves the expiry on: a token
    // made at 1000000 carries exp 1028800.
    const qint64 exp = QDateTime::currentSecsSinceEpoch() + 8 * 3600;
    return part(R"({"alg":"none","typ":"JWT"})") + '.' +
           part("{\"sub\":\"" + subject + "\",\"exp\":" + QByteArray::number(exp) + "}") + '.' + part("demo");
}

// One row of the fixed account table. The fields are plain pointers to constant text, so the row
// owns nothing, and a comparison needs a std::string on one side to compare characters and not
// addresses.
struct DemoAccount
{
    // Matched exactly, case included, at sign-in, and also sent back as "email".
    const char *username;
    // Becomes the token's "sub" and the tail of the refresh token, so it must be unique. demoToken
    // puts it into JSON unescaped: keep quotes and backslashes out.
    const char *id;
    const char *name;
    const char *phone;
    const char *role;
    // Decides how entityId is read and which navigation is built: "LAB" gets its lab's pages, any
    // other value the provider sections.
    const char *entity;
    const char *entityId;
    // Only reported in the sign-in record; a pending account still gets its tokens, and the client
    // acts on the status.
    const char *status;
    // The access descriptor's landing route ("" leaves the landing to the entity rule).
    const char *landingRoute;
};

// Sign-in, renewal and token lookup all search this table and take the first match. A row for a
// further lab also needs its id in isDemoLab, or that lab's own descriptor comes back with no
// pages.
const DemoAccount kAccounts[] = {
    {kDemoUserName, "u-admin", "Asha Rao", "+919800000001", "LAB_ADMIN", "LAB", "LAB-001", "ACTIVE", ""},
    {kDemoProviderUserName, "u-provider", "Vikram Mehta", "+919800000002", "PROVIDER_ADMIN", "PROVIDER",
     kDemoProviderId, "ACTIVE", "/labs"},
    {kDemoNewProviderUserName, "u-newprovider", "Rohit Sen", "+919800000008", "PROVIDER_ADMIN", "PROVIDER", "PRV-10",
     "ACTIVE", "/labs"},
    {kDemoPendingUserName, "u-pending", "Neha Kapoor", "+919800000003", "LAB_ADMIN", "LAB", "LAB-002",
     "PENDING_VERIFICATION", ""},
    {kDemoAssistantUserName, "u-assistant", "Kiran Shah", "+919800000004", "LAB_ASSISTANT", "LAB", "LAB-001", "ACTIVE",
     ""},
    {kDemoPhlebotomistUserName, kDemoAgentId, "Ravi Kumar", "+919800000005", "PHLEBOTOMIST", "LAB", "LAB-001", "ACTIVE",
     ""},
    {kDemoTechnicianUserName, kDemoTechnicianId, "Suresh Naik", "+919800000006", "FIELD_TECHNICIAN", "LAB", "LAB-001",
     "ACTIVE", ""},
    {kDemoPathologistUserName, "u-pathologist", "Dr. Meera Iyer", "+919800000007", "PATHOLOGIST", "LAB", "LAB-001",
     "ACTIVE", ""},
};

const DemoAccount *accountByName(const std::string &username)
{
    for (const DemoAccount &account : kAccounts) {
        if (username == account.username)
            return &account;
    }
    return nullptr;
}

// Turns a token's "sub" back into its row; null when no row has that id.
const DemoAccount *accountById(const std::string &id)
{
    for (const DemoAccount &account : kAccounts) {
        if (id == account.id)
            return &account;
    }
    return nullptr;
}

// The account whose token the request carries (the token's "sub"), if any.
const DemoAccount *accountOf(const RecordedRequest &request)
{
    const QByteArray auth = request.header("Authorization");
    // Takes what follows the first space: "Bearer a.b.c" gives "a.b.c". Without a space indexOf
    // returns -1, so mid(0) keeps the whole value; an empty one yields no three parts and ends in
    // null.
    const QList<QByteArray> parts = auth.mid(auth.indexOf(' ') + 1).split('.');
    if (parts.size() != 3)
        return nullptr;
    const QByteArray payload = QByteArray::fromBase64(parts[1],
                                                      QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    // With exceptions switched off, bad JSON gives a discarded value, which the is_object test
    // below turns into null.
    const Json claims = Json::parse(payload.toStdString(), nullptr, false);
    // The order matters: operator[] on a const object must not be asked for a missing key, so
    // contains comes first.
    if (!claims.is_object() || !claims.contains("sub") || !claims["sub"].is_string())
        return nullptr;
    return accountById(claims["sub"].get<std::string>());
}

// Derived from the id alone, such as "demo-refresh-u-admin", so the backend stores no sessions and
// renewal can recompute the value to compare it.
std::string refreshTokenOf(const DemoAccount &account)
{
    return std::string("demo-refresh-") + account.id;
}

// Shared by sign-in and renewal, so both answer with the same fields: a newly dated access token
// and the account's unchanging refresh token.
Json signInRecord(const DemoAccount &account)
{
    return Json{{"token", demoToken(account.id).toStdString()},
                {"type", "Bearer"},
                {"refreshToken", refreshTokenOf(account)},
                {"id", account.id},
                {"name", account.name},
                {"email", account.username},
                {"phone", account.phone},
                {"authorities", nullptr},
                {"capabilities", Json::array()},
                {"roles", {account.role}},
                {"entity", account.entity},
                {"entityId", account.entityId},
                {"status", account.status},
                {"layout", nullptr}};
}

// The pages of one lab, as the shell shows them under "THIS FACILITY".
Json labNavigation(const std::string &labId)
{
    struct Page
    {
        // The path is appended to "/labs/" and the lab id; Home leaves it empty and so lands on
        // the lab itself.
        const char *id, *label, *path, *icon;
    };
    static const Page pages[] = {
        {"home", "Home", "", "home"},
        {"orders", "Orders", "/orders", "clipboard-list"},
        {"tests", "Tests", "/tests", "microscope"},
        {"users", "Users", "/users", "users"},
        {"settings", "Settings", "/settings", "settings"},
        {"settlements", "Settlements", "/settlements", "wallet"},
        {"sales", "Sales report", "/reports/sales", "receipt"},
        {"discounts", "Bulk discount", "/bulk-discount", "badge-percent"},
    };
    Json nav = Json::array();
    int order = 0;
    for (const Page &page : pages) {
        // For LAB-001 the second page gets the route "/labs/LAB-001/orders" and order 2. The ids
        // are the same for every lab; entityId tells the labs apart.
        nav.push_back({{"id", std::string("nav-lab-") + page.id},
                       {"label", page.label},
                       {"route", "/labs/" + labId + page.path},
                       {"icon", page.icon},
                       {"order", ++order},
                       {"entity", "LAB"},
                       {"entityId", labId}});
    }
    return nav;
}

// labNavigation builds pages for whatever id it is given, so the access handler asks here first.
bool isDemoLab(const std::string &labId)
{
    return labId == "LAB-001" || labId == "LAB-002";
}

// A provider user reaches every section; a lab's own user its lab and, in the global
// descriptor already, that lab's pages.
Json navigationOf(const DemoAccount &account)
{
    Json nav = Json::array({
        {{"id", "nav-dashboard"},
         {"label", "Dashboard"},
         {"route", "/dashboard"},
         {"icon", "layout-dashboard"},
         {"order", 1}},
        {{"id", "nav-labs"}, {"label", "Labs"}, {"route", "/labs"}, {"icon", "flask-conical"}, {"order", 2}},
    });
    // A lab user ends up with ten items, the two above and eight lab pages, whose order starts
    // again at 1; a provider user has four, numbered straight through.
    if (std::string(account.entity) == "LAB") {
        for (const Json &item : labNavigation(account.entityId))
            nav.push_back(item);
    } else {
        nav.push_back({{"id", "nav-pharmacies"},
                       {"label", "Pharmacies"},
                       {"route", "/pharmacies"},
                       {"icon", "pill"},
                       {"order", 3}});
        nav.push_back(
            {{"id", "nav-clinics"}, {"label", "Clinics"}, {"route", "/clinics"}, {"icon", "building"}, {"order", 4}});
    }
    return nav;
}

using demo::envelope;

} // namespace

// Null when the request carries no token of a known account. The text belongs to the account table
// and stays valid, so callers must not free it.
const char *demoRoleOf(const RecordedRequest &request)
{
    const DemoAccount *account = accountOf(request);
    return account ? account->role : nullptr;
}

const char *demoUserIdOf(const RecordedRequest &request)
{
    const DemoAccount *account = accountOf(request);
    return account ? account->id : nullptr;
}

// Null only for an unknown caller: "u-newprovider" gives "PRV-10", while "u-admin" gives
// kDemoProviderId and not its lab's id.
const char *demoProviderOf(const RecordedRequest &request)
{
    const DemoAccount *account = accountOf(request);
    if (!account)
        return nullptr;
    // A lab's own users work for the provider of the demo labs.
    return std::string(account->entity) == "PROVIDER" ? account->entityId : kDemoProviderId;
}

// Null for a lab's user as well as for an unknown caller, so null here does not mean signed out.
const char *demoProviderNameOf(const RecordedRequest &request)
{
    const DemoAccount *account = accountOf(request);
    return account && std::string(account->entity) == "PROVIDER" ? account->name : nullptr;
}

// The handlers capture nothing and read only the constant table, so they can run long after this
// function has returned.
void installDemoSession(StubBackend &backend)
{
    backend.on("POST", QStringLiteral("/user/auth/v1/signin"), [](const RecordedRequest &r) {
        const Json body = Json::parse(r.body.toStdString(), nullptr, false);
        const DemoAccount *account = body.is_object() ? accountByName(body.value("username", "")) : nullptr;
        // A non-null account proves that the body was an object, so value() can be called on it.
        // An unknown name and a wrong password get the same answer.
        if (!account || body.value("password", "") != kDemoPassword)
            return StubReply::json(envelope(nullptr, false, "Invalid username or password"));
        return StubReply::json(envelope(signInRecord(*account)));
    });
    backend.on("POST", QStringLiteral("/user/auth/v1/refresh-token"), [](const RecordedRequest &r) {
        const Json body = Json::parse(r.body.toStdString(), nullptr, false);
        // A missing or malformed token becomes "", which matches no account because every refresh
        // token starts with "demo-refresh-".
        const std::string token = body.is_object() ? body.value("refreshToken", "") : "";
        for (const DemoAccount &account : kAccounts) {
            if (token == refreshTokenOf(account))
                return StubReply::json(envelope(signInRecord(account)));
        }
        return StubReply::json(envelope(nullptr, false, "Session expired"));
    });
    backend.on("POST", QStringLiteral("/user/auth/v1/logout"), StubReply::json(envelope(nullptr, true, "Signed out")));
    // The same fixed list for every caller, whatever the role; the token is not read.
    backend.on(
        "GET", QStringLiteral("/user/v1/capabilities"),
        StubReply::json(
            Json{{"data", {"LAB_ORDR:VIEW", "LAB_ORDR:*", "FACILITY:*", "USER_MGMT:*", "LAB:READ"}}}.dump().c_str()));
    backend.on("GET", QStringLiteral("/user/v1/access"), [](const RecordedRequest &r) {
        const DemoAccount *account = accountOf(r);
        if (!account)
            return StubReply::json(envelope(nullptr, false, "Unauthorized"), 401);
        // One entity's descriptor: a demo lab's pages, nothing for anything else.
        if (r.query.hasQueryItem(QStringLiteral("entityId"))) {
            const std::string labId = r.query.queryItemValue(QStringLiteral("entityId")).toStdString();
            // Any other entity or lab still gets a successful reply, with an empty navigation
            // array. The lab need not be the caller's own, so a provider user can open it too.
            const bool lab = r.query.queryItemValue(QStringLiteral("entity")) == QLatin1String("LAB") &&
                             isDemoLab(labId);
            return StubReply::json(
                envelope(Json{{"verticals", {"LAB"}}, {"navigation", lab ? labNavigation(labId) : Json::array()}}));
        }
        // Without an entityId the reply is the account's global descriptor, the only one of the
        // two that carries landingRoute.
        return StubReply::json(envelope(Json{
            {"landingRoute", account->landingRoute}, {"verticals", {"LAB"}}, {"navigation", navigationOf(*account)}}));
    });
    // A bare JSON array without the envelope, served without looking at a token.
    backend.on("GET", QStringLiteral("/user/auth/v1/verification-modes"),
               StubReply::json(R"([{"label":"Email","value":"EMAIL"},{"label":"Mobile","value":"MOBILE"}])"));
}

} // namespace velto::test
