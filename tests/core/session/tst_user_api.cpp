/*
 * Runs UserApi against a local stub server and checks both directions: what goes out on the wire
 * and how the answers are read. A table holds one entry per call with the method, target, body and
 * token use expected of it, and a data-driven test sends each entry and compares it with the
 * request the stub recorded. The stub picks its answer from the path alone, so the tests share one
 * set of canned replies. The setup must start the stub, point the environment at it and store a
 * session token before a call is made.
 */
#include "app_config.h"
#include "environment.h"
#include "local_storage.h"
#include "preferences.h"
#include "test_main.h"
#include "user_api.h"

#include "async_wait.h"
#include "stub_backend.h"

#include <QTemporaryDir>
#include <QtTest>

#include <nlohmann/json.hpp>

using namespace velto;
using velto::test::RecordedRequest;
using velto::test::StubBackend;
using velto::test::StubReply;

namespace {

// A complete sign-in record. The test for unreadable records sends one without status and roles
// and expects the call to fail.
const char *kLogin = "{\"token\":\"t1\",\"type\":\"Bearer\",\"refreshToken\":\"r1\",\"id\":\"u1\","
                     "\"name\":\"Asha\",\"status\":\"ACTIVE\",\"roles\":[\"LAB_ADMIN\"]}";

// Answers every call the way the user service does: bare arrays for the list calls,
// an envelope with a fitting record otherwise.
StubReply answer(const RecordedRequest &r)
{
    // The first match wins and the last return takes what is left. Only the path is looked at, so
    // a request with an empty body gets the same answer as a full one.
    const QString p = r.path;
    if (p.endsWith(QLatin1String("verification-modes")) || p.contains(QLatin1String("getPhlebotomists")) ||
        p.contains(QLatin1String("getTechnicians")))
        return StubReply::json(R"([{"label":"Email","value":"EMAIL"}])");
    // The id is written as 7.0 on purpose of the check below: a whole number in real notation has
    // to be read as the integer 7.
    if (p.endsWith(QLatin1String("pending-verifications")))
        return StubReply::json("[{\"id\":7.0,\"verificationMode\":{\"label\":\"Email\",\"value\":\"EMAIL\"},"
                               "\"verificationType\":{\"label\":\"Sign-up\",\"value\":\"SIGNUP\"},\"editable\":true,"
                               "\"attemptExceeded\":false,\"remainingAttempt\":3,\"remainingResendAttempt\":2}]");
    if (p.endsWith(QLatin1String("options/user")))
        return StubReply::json(R"([{"name":"roles","options":[{"label":"Admin","value":"LAB_ADMIN"}]}])");
    if (p.contains(QLatin1String("signin")) || p.contains(QLatin1String("refresh-token")))
        return StubReply::envelope(kLogin);
    if (p.endsWith(QLatin1String("/v1/access")))
        return StubReply::envelope(
            R"({"landingRoute":"/labs","navigation":[{"id":"n","label":"Labs","route":"/labs"}]})");
    if (p.contains(QLatin1String("getUsers")))
        return StubReply::envelope(
            R"({"pageNo":1,"totalCount":1,"totalPages":1,"rows":[{"id":"u2","roles":["PHLEBOTOMIST"]}]})");
    // "register" covers sign-up and creating a provider user, "ProviderUser" covers updating and
    // deleting one.
    if (p.contains(QLatin1String("register")) || p.contains(QLatin1String("ProviderUser")))
        return StubReply::envelope(R"({"id":"u3","roles":[]})");
    // Logout, the password calls and the security code calls end up here. The data field must be
    // present even where its value does not matter, because ok() refuses an answer without data.
    return StubReply::json(R"({"success":true,"message":"done","data":"u9"})");
}

// One row of the table: how to make a call and the request it must produce.
struct Call
{
    const char *name;
    std::function<QFuture<bool>(const UserApi &)> run; // answers whether the call succeeded
    QByteArray method;
    // Compared with the target as sent, query and percent-encoding included. The user "u 1&x" must
    // appear as u%201%26x, so that its '&' does not start a new parameter.
    QByteArray target;
    const char *body; // the exact JSON text sent, or nullptr for none
    // Whether the request must carry the stored session token. The token is stored during all the
    // rows, so false means it must be left out: updatePassword with a user id sends none, without
    // one it goes to the authenticated path and does.
    bool token;
};

// Reduces an envelope answer to one bool so that calls with different record types fit the same
// table. Success alone is not enough, the data must have been read as well.
template <typename T>
QFuture<bool> ok(QFuture<ApiResponse<T>> f)
{
    return f.then([](const ApiResponse<T> &r) { return r.success && r.data.has_value(); });
}
// The list calls answer without an envelope, so the row count is the evidence. The stub's arrays
// hold one element each; an entry dropped while reading would give 0 and fail.
template <typename T>
QFuture<bool> listed(QFuture<QList<T>> f)
{
    return f.then([](const QList<T> &rows) { return rows.size() == 1; });
}

const QList<Call> &calls()
{
    // Built once and kept until the process ends, so references and names taken from it stay valid
    // between the data function and the test.
    static const QList<Call> table = {
        {"login",
         [](const UserApi &a) {
             // Bodies are compared as text, so the keys must go out in the order given here.
             // Sorted keys would put password before username and fail the row.
             return ok(a.login({{"username", "asha"}, {"password", "pw"}, {"scope", "PROVIDER"}}));
         },
         "POST", "/user/auth/v1/signin", R"({"username":"asha","password":"pw","scope":"PROVIDER"})", false},
        {"refreshToken",
         [](const UserApi &a) {
             return ok(a.refreshToken({{"refreshToken", "r0"}, {"scope", "PROVIDER"}}));
         },
         "POST", "/user/auth/v1/refresh-token", R"({"refreshToken":"r0","scope":"PROVIDER"})", false},
        {"logout", [](const UserApi &a) { return ok(a.logout()); }, "POST", "/user/auth/v1/logout", "{}", true},
        {"signup",
         [](const UserApi &a) {
             return ok(a.signup({{"firstName", "A"}}));
         },
         "POST", "/user/v1/register/provider", R"({"firstName":"A"})", false},
        {"validatePrinciple", [](const UserApi &a) { return ok(a.validatePrinciple("a@b.c", "EMAIL")); }, "POST",
         "/user/auth/v1/validate-principle",
         R"({"principle":"a@b.c","verificationMode":"EMAIL","verificationType":"PASSWORD_RESET","scope":"PROVIDER"})",
         false},
        {"getVerificationModes", [](const UserApi &a) { return listed(a.getVerificationModes()); }, "GET",
         "/user/auth/v1/verification-modes", nullptr, false},
        {"updatePassword with user", [](const UserApi &a) { return ok(a.updatePassword("npw", QStringLiteral("u1"))); },
         "POST", "/user/auth/v1/update-password", R"({"userId":"u1","otp":null,"password":"npw","scope":"PROVIDER"})",
         false},
        {"updatePassword signed in", [](const UserApi &a) { return ok(a.updatePassword("npw")); }, "POST",
         "/user/auth/v1/update-password-authenticated",
         R"({"userId":null,"otp":null,"password":"npw","scope":"PROVIDER"})", true},
        {"getPendingVerifications", [](const UserApi &a) { return listed(a.getPendingVerifications()); }, "GET",
         "/user/auth/v1/pending-verifications", nullptr, false},
        {"getPendingVerifications for user",
         [](const UserApi &a) { return listed(a.getPendingVerifications(QStringLiteral("u 1&x"), "SIGN UP")); }, "GET",
         "/user/auth/v1/pending-verifications?userId=u%201%26x&verificationType=SIGN%20UP", nullptr, true},
        {"resendVerification", [](const UserApi &a) { return ok(a.resendVerification("u1", "EMAIL", "SIGNUP")); },
         "POST", "/user/auth/v1/send-security-code",
         R"({"userId":"u1","verificationMode":"EMAIL","verificationType":"SIGNUP","scope":"PROVIDER"})", false},
        {"verifyCode", [](const UserApi &a) { return ok(a.verifyCode("123456", "u1", "EMAIL", "SIGNUP")); }, "POST",
         "/user/auth/v1/verify-security-code",
         R"({"code":"123456","userId":"u1","verificationMode":"EMAIL","verificationType":"SIGNUP","scope":"PROVIDER"})",
         false},
        {"getAccessDescriptor bare", [](const UserApi &a) { return ok(a.getAccessDescriptor(QString(), QString())); },
         "GET", "/user/v1/access", nullptr, true},
        {"getAccessDescriptor entity only",
         [](const UserApi &a) { return ok(a.getAccessDescriptor(QStringLiteral("LAB"))); }, "GET",
         "/user/v1/access?entity=LAB", nullptr, true},
        {"getAccessDescriptor both",
         [](const UserApi &a) { return ok(a.getAccessDescriptor(QStringLiteral("LAB"), QStringLiteral("L/1"))); },
         "GET", "/user/v1/access?entity=LAB&entityId=L%2F1", nullptr, true},
        {"getUsers",
         [](const UserApi &a) {
             return ok(a.getUsers({{"entity", "LAB"}, {"pageSize", 15}}));
         },
         "POST", "/svc/user/getUsers", R"({"entity":"LAB","pageSize":15})", true},
        {"createProviderUser",
         [](const UserApi &a) {
             // A null id must be sent as null and not dropped from the body.
             return ok(a.createProviderUser({{"id", nullptr}}));
         },
         "POST", "/user/v1/register/providerUser", R"({"id":null})", true},
        {"updateProviderUser",
         [](const UserApi &a) {
             // The slash in the id is escaped in the path, where it would otherwise add a segment,
             // but stays as it is in the JSON body.
             return ok(a.updateProviderUser("u/3", {{"id", "u/3"}}));
         },
         "PUT", "/svc/user/updateProviderUser/u%2F3", R"({"id":"u/3"})", true},
        {"deleteProviderUser", [](const UserApi &a) { return ok(a.deleteProviderUser("u3")); }, "DELETE",
         "/svc/user/deleteProviderUser/u3", nullptr, true},
        {"getPhlebotomists", [](const UserApi &a) { return listed(a.getPhlebotomists("L1")); }, "GET",
         "/svc/user/getPhlebotomists/L1", nullptr, true},
        {"getTechnicians", [](const UserApi &a) { return listed(a.getTechnicians("L1")); }, "GET",
         "/svc/user/getTechnicians/L1", nullptr, true},
        {"getOptions", [](const UserApi &a) { return listed(a.getOptions()); }, "GET", "/user/data/v1/options/user",
         nullptr, true},
    };
    return table;
}

} // namespace

class TestUserApi : public QObject
{
    Q_OBJECT
    StubBackend m_stub;
    QTemporaryDir m_dir;
    AppConfig m_config;

private slots:
    void initTestCase()
    {
        // The port is known only once the stub runs, so this comes before baseUrl() is used below.
        QVERIFY(m_stub.start());
        Preferences::setStorePath(m_dir.filePath(QStringLiteral("prefs.ini")));
        // A service name of its own keeps the token saved here apart from entries of other tests.
        LocalStorage::setProtectedStoreService(QStringLiteral("VeltoProviderTest-user-api"));
        Environment::loadFromText("API_BASE_URL=" + m_stub.baseUrl().toUtf8() + "\n");
        // Supplies the registry that some calls take their target from; with an empty AppConfig
        // they fail before sending.
        m_config.loadFromDto(AppConfigDTO::fromJson(Json::parse(StubBackend::appConfigFixture().toStdString())));
        for (const char *method : {"GET", "POST", "PUT", "DELETE"})
            m_stub.onPrefix(method, QStringLiteral("/"), &answer);
        // Waits for the save to finish, since the rows that expect "Bearer session-token" read it
        // back.
        test::await(LocalStorage::saveToken(QStringLiteral("session-token")));
    }
    // Removes the stored token, so it does not outlive the run.
    void cleanupTestCase() { test::await(LocalStorage::logout()); }

    void everyCall_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < calls().size(); ++i)
            QTest::newRow(calls()[i].name) << i;
    }
    void everyCall()
    {
        // The row carries only a position in calls(), and the call's name labels it in the test
        // output.
        QFETCH(int, index);
        const Call &call = calls()[index];
        // Drops the requests of earlier rows, so the count of 1 below proves that this call sent
        // one request, with no repeat or side request.
        m_stub.clearRequests();
        // The temporary UserApi lives until the end of this statement, and so through the whole
        // wait for the answer.
        QVERIFY(test::await(call.run(UserApi(ApiService(), &m_config))));
        QCOMPARE(m_stub.requests().size(), 1);
        const RecordedRequest r = m_stub.lastRequest();
        QCOMPARE(r.method, call.method);
        QCOMPARE(r.rawTarget, call.target);
        // No body and an empty object differ: logout has to send "{}", while a GET has to send
        // nothing.
        QCOMPARE(r.body, call.body ? QByteArray(call.body) : QByteArray());
        QCOMPARE(r.header("Authorization"), call.token ? QByteArray("Bearer session-token") : QByteArray());
    }

    void answersAreRead()
    {
        // The table test sees only that data arrived; here single fields are compared with the
        // stub's canned values.
        const UserApi api(ApiService(), &m_config);
        const auto login = test::await(api.login(Json::object()));
        QCOMPARE(login.data->id, QStringLiteral("u1"));
        QCOMPARE(login.data->roles, QList<QString>{"LAB_ADMIN"});
        const auto page = test::await(api.getUsers(Json::object()));
        QCOMPARE(page.data->rowsAs<User>().value(0).roles, QList<QString>{"PHLEBOTOMIST"});
        const auto pending = test::await(api.getPendingVerifications());
        QCOMPARE(pending.value(0).id, 7);
        QCOMPARE(pending.value(0).verificationType.value, QStringLiteral("SIGNUP"));
        // This call's data stays plain JSON, here the string from the stub's fallback answer.
        QCOMPARE(test::await(api.validatePrinciple("a", "EMAIL")).data->get<std::string>(), std::string("u9"));
    }

    void missingRegistryEntrySendsNothing()
    {
        // Nothing is loaded into this config, so the calls below find no target for their request.
        AppConfig empty;
        const UserApi api(ApiService(), &empty);
        m_stub.clearRequests();
        QCOMPARE(test::await(api.getUsers(Json::object())).success, false);
        QCOMPARE(test::await(api.deleteProviderUser("u1")).message, QStringLiteral("Error posting data"));
        // A list result has no success flag or message to hold a failure, so it arrives as an
        // exception thrown by result(). Hence the wait on the future itself, while the two calls
        // above return a failed response.
        auto list = api.getTechnicians("L1");
        QVERIFY(test::waitFor(list));
        QVERIFY_THROWS_EXCEPTION(ApiError, list.result());
        QVERIFY(m_stub.requests().isEmpty());
    }

    void unreadableSignInRecordFails()
    {
        // This exact route has to win over the "/" prefix set up in initTestCase for the test to
        // see the incomplete record.
        m_stub.on("POST", "/user/auth/v1/signin",
                  StubReply::envelope(R"({"token":"t","type":"B","refreshToken":"r","id":"u","name":"n"})"));
        // The envelope arrives, but its record cannot be read, and the caller gets a failed
        // response with the general message instead of a half-filled record.
        const auto login = test::await(UserApi(ApiService(), &m_config).login(Json::object()));
        QVERIFY(!login.success);
        QCOMPARE(login.message, QStringLiteral("Error posting data"));
        // Hands the sign-in path back to the shared answer.
        m_stub.remove("POST", "/user/auth/v1/signin");
    }
};

VELTO_TEST_GUILESS_MAIN(TestUserApi)
#include "tst_user_api.moc"
