/*
 * Drives the capability set through its whole life: fetched from a stub HTTP server, published by
 * signal, stored as JSON text in a settings file, restored by a later instance and cleared. The
 * server, its address and the token are set up once, while every test function and data row starts
 * with its own settings file, long timeouts and an empty request log. A test registers its reply
 * on the stub before it starts a load, then waits for the future and compares the signal count,
 * the live set and the stored text. Store path, timeouts and stub are shared by all tests, so a
 * test that changes the first two relies on the next init() to put them back.
 */
#include "api_service.h"
#include "capability_auth.h"
#include "capability_service.h"
#include "environment.h"
#include "local_storage.h"
#include "preferences.h"
#include "test_main.h"

#include "async_wait.h"
#include "stub_backend.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUuid>
#include <QtQml/QQmlExtensionPlugin>
#include <QtTest>

using namespace velto;
using velto::test::StubBackend;
using velto::test::StubReply;

namespace {

const QString kPath = QString::fromLatin1(CapabilityAuth::capabilitiesPath);
const QString kKey = QString::fromLatin1(CapabilityAuth::storeKey);

// Reads through Preferences and not through the service, so a check sees the persisted text and
// not the set held in memory.
QVariant stored()
{
    return Preferences::open()->value(kKey);
}

void store(const QString &text)
{
    const auto settings = Preferences::open();
    settings->setValue(kKey, text);
    // Writes the text out at once, so that the object under test finds it in the file when it
    // restores.
    settings->sync();
}

// Turns the outcome of a future into a bool, whatever the type of the exception. The order counts:
// waitForFinished() blocks the thread without running its event loop, so it is called only after
// test::waitFor() has returned.
template <typename T>
bool failed(QFuture<T> future)
{
    test::waitFor(future);
    try {
        future.waitForFinished(); // finished already: rethrows the failure
    } catch (...) {
        return true;
    }
    return false;
}

} // namespace

class TstCapabilityService : public QObject
{
    Q_OBJECT
    StubBackend m_stub;
    QTemporaryDir m_dir;
    // Numbers the settings files, prefs-1.ini, prefs-2.ini and so on, so no row can restore what
    // an earlier one stored.
    int m_run = 0;

    // A store path whose folder is a plain file: nothing can be written there.
    QString unwritableStore() const
    {
        // Opening for writing creates the file, and it stays on disk after the QFile closes on
        // return. The result has the form ".../blocker/prefs.ini", whose parent can't be a folder.
        QFile blocker(m_dir.filePath(QStringLiteral("blocker")));
        blocker.open(QIODevice::WriteOnly);
        return blocker.fileName() + QStringLiteral("/prefs.ini");
    }

private slots:
    // The order matters: the base URL is asked for once the server has started, and the token is
    // saved after the service name is set, so that it lands under the test's own name.
    void initTestCase()
    {
        QVERIFY(m_stub.start());
        Environment::loadFromText("API_BASE_URL=" + m_stub.baseUrl().toUtf8() + "\n");
        // The random suffix keeps the token apart from that of an installed program and from test
        // runs going on at the same time.
        LocalStorage::setProtectedStoreService(QStringLiteral("VeltoProviderTest-") +
                                               QUuid::createUuid().toString(QUuid::Id128));
        test::await(LocalStorage::saveToken(QStringLiteral("caps-token")));
    }

    // Qt Test calls this before each test function and again before each data row. The timeouts
    // are set every time because one row of load() lowers them, and the log is emptied because
    // load() inspects the first recorded request.
    void init()
    {
        Preferences::setStorePath(m_dir.filePath(QStringLiteral("prefs-%1.ini").arg(++m_run)));
        ApiService::setTimeouts(10000, 10000);
        m_stub.clearRequests();
    }

    // Every answer of the capabilities path: what is published and stored, or a failure
    // that keeps the previous set, its stored form and publishes nothing.
    void load_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<bool>("dropped");
        QTest::addColumn<bool>("late");
        // True when the future must throw. An HTTP error or a missing answer is no such failure:
        // it completes normally with an empty set. A failing row returns before "expected" is
        // compared.
        QTest::addColumn<bool>("fails");
        QTest::addColumn<QStringList>("expected");

        const QByteArray json("application/json");
        QTest::newRow("texts in order") << QByteArray(
                                               R"({"success":true,"data":["PDR:7:LAB_ORDR:*","USER_MGMT:CREATE"]})")
                                        << 200 << json << false << false << false
                                        << QStringList{"PDR:7:LAB_ORDR:*", "USER_MGMT:CREATE"};
        QTest::newRow("other elements by their text form")
            << QByteArray(R"({"data":[1,2.5,true,null,"X"]})") << 200 << json << false << false << false
            << QStringList{"1", "2.5", "true", "null", "X"};
        QTest::newRow("data not a list") << QByteArray(R"({"data":{"a":1}})") << 200 << json << false << false << false
                                         << QStringList{};
        QTest::newRow("no data") << QByteArray(R"({"success":true})") << 200 << json << false << false << false
                                 << QStringList{};
        QTest::newRow("empty body") << QByteArray() << 200 << json << false << false << false << QStringList{};
        // The body holds a well-formed list, yet the set ends up empty: with status 401 the data
        // is not used.
        QTest::newRow("unauthorized") << QByteArray(R"({"data":["A:B"]})") << 401 << json << false << false << false
                                      << QStringList{};
        QTest::newRow("server error") << QByteArray("oops") << 500 << QByteArray("text/plain") << false << false
                                      << false << QStringList{};
        QTest::newRow("dropped connection") << QByteArray() << 200 << json << true << false << false << QStringList{};
        QTest::newRow("no answer in time")
            << QByteArray(R"({"data":["A:B"]})") << 200 << json << false << true << false << QStringList{};
        // Valid JSON, but the top level is a list. That fails the load, whereas an object whose
        // "data" is missing or of another kind counts as an empty set.
        QTest::newRow("list body fails") << QByteArray(R"(["A:B"])") << 200 << json << false << false << true
                                         << QStringList{};
        QTest::newRow("text body fails") << QByteArray("A:B") << 200 << QByteArray("text/plain") << false << false
                                         << true << QStringList{};
        QTest::newRow("malformed JSON fails")
            << QByteArray(R"({"data":[)") << 200 << json << false << false << true << QStringList{};
    }

    void load()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(QByteArray, contentType);
        QFETCH(bool, dropped);
        QFETCH(bool, late);
        QFETCH(bool, fails);
        QFETCH(QStringList, expected);

        // Starting from a known set makes the two outcomes distinct: a load that completes
        // replaces it, a load that fails leaves it. The text is also compared as it stands after a
        // failure.
        const QString previous = QStringLiteral(R"({"capabilities":["PDR:p0:LAB:READ"],"roles":["OLD"]})");
        store(previous);
        CapabilityService service(nullptr);
        test::await(service.init());
        QVERIFY(service.authorizer().hasCapability(QStringLiteral("LAB:READ")));

        StubReply reply = dropped ? StubReply::dropped() : StubReply::json(body, status);
        reply.contentType = contentType;
        // The delay of 1000 lies between the two limits, so the answer overruns the 200 one but
        // not the 2000 one.
        if (late) {
            ApiService::setTimeouts(2000, 200);
            reply.delayMs = 1000;
        }
        m_stub.on("GET", kPath, reply);
        // Created after init(), which publishes too, so the count covers the load alone.
        QSignalSpy published(&service, &CapabilityService::authorizerChanged);

        const QFuture<void> loading = service.loadCapabilities({QStringLiteral("LAB_ADMIN")});
        QCOMPARE(failed(loading), fails);

        // At least one: the network layer sends a GET again once after a dropped connection.
        const auto sent = m_stub.requestsTo(kPath);
        QVERIFY(!sent.isEmpty());
        QCOMPARE(sent.first().method, QByteArray("GET"));
        QCOMPARE(sent.first().header("Authorization"), QByteArray("Bearer caps-token"));
        QVERIFY(!sent.first().header("X-Device-Id").isEmpty());

        if (fails) {
            QCOMPARE(published.size(), 0);
            QCOMPARE(service.authorizer().capabilities(), QStringList{"PDR:p0:LAB:READ"});
            QVERIFY(service.hasCapability(QStringLiteral("LAB:READ")));
            QCOMPARE(stored().toString(), previous);
            return;
        }
        QCOMPARE(published.size(), 1);
        QCOMPARE(service.authorizer().capabilities(), expected);
        // The earlier set met this requirement and no expected list does, so a load that merged
        // the sets instead of replacing them would be caught here.
        QCOMPARE(service.hasCapability(QStringLiteral("LAB:READ")), false);
        // Builds the exact stored text: compact, capabilities before roles, every element quoted.
        // The row with 1 and 2.5 is therefore stored as "1" and "2.5", and an empty set as [].
        // Quotes are added without escaping, which is enough for the texts in the table.
        QStringList quoted;
        for (const QString &c : expected)
            quoted << u'"' + c + u'"';
        QCOMPARE(stored().toString(),
                 QStringLiteral(R"({"capabilities":[%1],"roles":["LAB_ADMIN"]})").arg(quoted.join(u',')));
    }

    // What init() restores from the stored text.
    void restore_data()
    {
        // A QVariant can tell "nothing stored", an invalid value, from "an empty text stored". A
        // QString column would need a second flag for that.
        QTest::addColumn<QVariant>("text");
        QTest::addColumn<QStringList>("capabilities");
        QTest::addColumn<QStringList>("roles");
        QTest::newRow("absent") << QVariant() << QStringList{} << QStringList{};
        QTest::newRow("empty") << QVariant(QString()) << QStringList{} << QStringList{};
        QTest::newRow("both lists") << QVariant(QStringLiteral(R"({"capabilities":["A:B","PDR:1:*"],"roles":["R"]})"))
                                    << QStringList{"A:B", "PDR:1:*"} << QStringList{"R"};
        QTest::newRow("numbers become texts") << QVariant(QStringLiteral(R"({"capabilities":[1,2],"roles":[]})"))
                                              << QStringList{"1", "2"} << QStringList{};
        QTest::newRow("roles absent") << QVariant(QStringLiteral(R"({"capabilities":["A:B"]})")) << QStringList{"A:B"}
                                      << QStringList{};
        // Compare the row before: missing roles leave the capabilities intact, but roles of the
        // wrong kind discard both lists.
        QTest::newRow("a list of the wrong kind")
            << QVariant(QStringLiteral(R"({"capabilities":["A:B"],"roles":"R"})")) << QStringList{} << QStringList{};
        QTest::newRow("not an object") << QVariant(QStringLiteral(R"(["A:B"])")) << QStringList{} << QStringList{};
        QTest::newRow("not JSON") << QVariant(QStringLiteral("A:B")) << QStringList{} << QStringList{};
    }

    // Unreadable stored text must not fail init(); it gives empty lists. CapabilityAuth is used
    // directly because the roles are checked here as well.
    void restore()
    {
        QFETCH(QVariant, text);
        if (text.isValid())
            store(text.toString());
        CapabilityAuth auth;
        QVERIFY(!failed(auth.init()));
        QTEST(auth.capabilities(), "capabilities");
        QTEST(auth.roles(), "roles");
        QTEST(auth.authorizer().capabilities(), "capabilities");
    }

    // The set outlives the process until it is cleared; clearing removes the preference.
    void survivesRestartUntilCleared()
    {
        m_stub.on("GET", kPath, StubReply::json(R"({"data":["PDR:p1:LAB_ORDR:VIEW"]})"));
        {
            // The inner block destroys the first service before the second exists, so the set can
            // reach the second only through the store.
            CapabilityService first(nullptr);
            QVERIFY(!failed(first.loadCapabilities({QStringLiteral("LAB_ADMIN")})));
        }
        CapabilityService second(nullptr);
        QVERIFY(!second.hasCapability(QStringLiteral("LAB_ORDR:VIEW"))); // nothing before init
        QSignalSpy published(&second, &CapabilityService::authorizerChanged);
        QVERIFY(!failed(second.init()));
        QCOMPARE(published.size(), 1);
        QVERIFY(second.hasCapability(QStringLiteral("LAB_ORDR:VIEW")));
        QVERIFY(second.authorizer().hasCapability(QStringLiteral("LAB_ORDR:VIEW")));

        QVERIFY(!failed(second.clear()));
        // The spy counts from before init(): one signal for the restore and one more for the
        // clear.
        QCOMPARE(published.size(), 2);
        QVERIFY(second.authorizer().isEmpty());
        QVERIFY(!Preferences::open()->contains(kKey));

        // A third instance shows that the clear reached the store and not just the memory of the
        // second.
        CapabilityService third(nullptr);
        QVERIFY(!failed(third.init()));
        QVERIFY(third.authorizer().isEmpty());
    }

    // A failing write fails the load before anything is published.
    void unwritableStoreFailsLoad()
    {
        const QString blocked = unwritableStore();
        // The path is captured by value, so the handler does not refer to a local that ends with
        // this test.
        m_stub.on("GET", kPath, [blocked](const test::RecordedRequest &) {
            Preferences::setStorePath(blocked); // the request is out: only the write fails
            return StubReply::json(R"({"data":["LAB:READ"]})");
        });
        CapabilityService service(nullptr);
        QSignalSpy published(&service, &CapabilityService::authorizerChanged);
        QVERIFY(failed(service.loadCapabilities({})));
        QCOMPARE(published.size(), 0);
        QVERIFY(!service.hasCapability(QStringLiteral("LAB:READ")));
    }

    // A QML binding on the singleton's authorizer follows every change.
    void qmlBindingFollowsChanges()
    {
        m_stub.on("GET", kPath, StubReply::json(R"({"data":["PDR:p1:LAB_ORDR:VIEW"]})"));
        CapabilityService service(nullptr);
        // The instance must be in place before the component is created, since the QML below
        // reaches the service by its type name.
        CapabilityService::setQmlInstance(&service);
        QQmlEngine engine;
        QQmlComponent component(&engine);
        // A binding runs again when a property it has read signals a change. The call to
        // hasCapability() adds no such dependency, so updates must arrive through the authorizer
        // property.
        component.setData("import QtQml\nimport Velto.Core\nQtObject {\n"
                          "  property bool canView: CapabilityService.authorizer.hasCapability(\"LAB_ORDR:VIEW\")\n"
                          "  property bool none: CapabilityService.authorizer.empty\n}\n",
                          QUrl());
        // create() hands the object to the caller and returns null on an error, which the next
        // check reports with the component's message.
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("canView").toBool(), false);
        QCOMPARE(object->property("none").toBool(), true);

        QVERIFY(!failed(service.loadCapabilities({})));
        QCOMPARE(object->property("canView").toBool(), true);
        QCOMPARE(object->property("none").toBool(), false);

        QVERIFY(!failed(service.clear()));
        QCOMPARE(object->property("canView").toBool(), false);
        QCOMPARE(object->property("none").toBool(), true);
        // The bindings go first, then the registered pointer, because the service is a local and
        // ends with this function.
        object.reset();
        CapabilityService::setQmlInstance(nullptr);
    }
};

VELTO_TEST_GUILESS_MAIN(TstCapabilityService)
#include "tst_capability_service.moc"
