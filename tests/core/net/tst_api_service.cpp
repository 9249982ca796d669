/*
 * Drives the HTTP client against a local stub server, and in two cases a raw TCP server, and
 * checks what callers get back, what went over the wire and what was printed to the console. The
 * usual path is to register a reply on the stub, make a call, wait for its future, then look at
 * the response, the recorded requests and the captured lines. The stub, the log capture, the
 * time-outs, the stored token and the environment are shared by the tests, so init() resets most
 * of them before each run and a test that changes the token clears it again. A second group of
 * tests leaves the network out and compares the project's JSON reader with the library's parser on
 * fixed and random texts.
 */
#include "access_descriptor.h"
#include "api_service.h"
#include "app_config.h"
#include "config_api.h"
#include "environment.h"
#include "future_helper.h"
#include "json_limits.h"
#include "local_storage.h"
#include "log_masking.h"
#include "preferences.h"
#include "test_main.h"
#include "url_encoding.h"

#include "async_wait.h"
#include "log_capture.h"
#include "stub_backend.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>

using namespace velto;
using velto::test::StubBackend;
using velto::test::StubReply;

namespace {

// Refers to the capture's own list, so clearing it here empties what LogCapture::printed()
// searches as well. Tests clear it midway when a later check must not be met by an earlier line.
QStringList &g_lines = test::LogCapture::lines();

// The smallest record a reader can produce. Its one field is enough to tell which body an answer
// came from, and a body without it makes a convenient reader failure.
struct Item
{
    QString id;
};
// Throws in two ways the tests lean on: at() when the member is absent or the value is not an
// object, and get() when the member is not text. {"name":"n"} fails the first way, {"id":7} the
// second.
Item readItem(const Json &json)
{
    return {QString::fromStdString(json.at("id").get<std::string>())};
}

} // namespace

// One object runs every test in turn, so the members outlive a single test function. A route
// registered or a token saved in one function can still be there in the next unless it is replaced
// or removed.
class TestApiService : public QObject
{
    Q_OBJECT
    StubBackend m_stub;
    // Holds one preferences file per test function and is deleted with this object, so no stored
    // device id or setting is left on the machine.
    QTemporaryDir m_dir;
    // Created in initTestCase() rather than with the object, so capturing starts once the stub is
    // up and ends when this object goes.
    std::unique_ptr<test::LogCapture> m_log;

    // The text read as Json::parse reads it: refused alike, or the same document with the
    // same kinds of number (a signed, an unsigned and a real 1 compare equal).
    static void readsAsJsonParseDoes(const QByteArray &text)
    {
        // The last argument turns exceptions off: a text the library refuses gives a discarded
        // value, which can be compared with the result of parseJsonText() instead of being caught.
        const Json expected = Json::parse(text.begin(), text.end(), nullptr, false);
        const Json read = parseJsonText(text);
        QCOMPARE(read.is_discarded(), expected.is_discarded());
        if (expected.is_discarded())
            return;
        // Equality alone is too weak, since 0.0 and -0.0 compare equal. Their written forms
        // differ, so the dump on the next line tells them apart.
        QCOMPARE(read, expected);
        QCOMPARE(read.dump(), expected.dump());
        // Walks both documents in step and bounds the loop by the first alone. That holds because
        // the comparison above has already returned from the helper if the two differ, so
        // containers at the same place have the same length. A plain lambda can't name itself,
        // hence the std::function.
        std::function<void(const Json &, const Json &)> sameKinds = [&](const Json &a, const Json &b) {
            QCOMPARE(int(a.type()), int(b.type()));
            if (a.is_structured())
                for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib)
                    sameKinds(*ia, *ib);
        };
        sameKinds(read, expected);
    }

private slots:
    // Runs once, before the first init(), which needs the stub's address and so needs the server
    // to be listening already.
    void initTestCase()
    {
        QVERIFY(m_stub.start());
        // Tokens saved by these tests go under a service name of their own in the protected store,
        // apart from an installed application's entries.
        LocalStorage::setProtectedStoreService(QStringLiteral("VeltoProviderTest-api-service"));
        m_log = std::make_unique<test::LogCapture>();
    }
    // Qt Test calls this before every data row as well as every plain test. The file name uses the
    // function's name alone, so the rows of one function share a preferences file while different
    // functions start from separate ones.
    void init()
    {
        Preferences::setStorePath(m_dir.filePath(QStringLiteral("prefs-%1.ini").arg(QTest::currentTestFunction())));
        // The loaded text holds nothing but the stub's address, so endpoints given as paths go to
        // the stub. It also undoes the environment that missingBaseUrlAndInsecureUrls() loads.
        Environment::loadFromText("API_BASE_URL=" + m_stub.baseUrl().toUtf8() + "\n");
        // The time-outs are static, connect first and receive second, and would otherwise stay at
        // the short values some tests set.
        ApiService::setTimeouts(10000, 10000);
        // Request counts such as "five were sent" or "none was sent" are only meaningful when
        // counting starts at zero.
        m_stub.clearRequests();
        g_lines.clear();
    }

    // An empty dataId stands for an answer without data. The rows separate three outcomes:
    // success, a failure the body itself reports, and a body that can't be read, which gets the
    // client's fixed text as its message.
    void envelopes_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<bool>("success");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("dataId");
        QTest::newRow("meta ok, no msg") << QByteArray(R"({"meta":{"error":false},"data":{"id":"a"}})")
                                         << QByteArray("application/json") << true << ""
                                         << "a";
        // The error flag and the data are independent: the answer counts as failed, yet the reader
        // still runs and the caller receives record b along with the message.
        QTest::newRow("meta error with msg still reads data")
            << QByteArray(R"({"meta":{"error":true,"msg":"bad"},"data":{"id":"b"}})") << QByteArray("application/json")
            << false << "bad"
            << "b";
        // A meta object without an error member counts as success, and a message that is a number
        // is turned into text, here 5 into "5".
        QTest::newRow("meta msg number in text form")
            << QByteArray(R"({"meta":{"msg":5}})") << QByteArray("application/json") << true << "5"
            << "";
        // readItem would throw on an array, and a reader failure makes the whole answer fail.
        // Success with no data therefore means an array is passed over for a single-record call,
        // not handed to the reader.
        QTest::newRow("success with array data")
            << QByteArray(R"({"success":true,"data":[{"id":"x"}]})") << QByteArray("application/json") << true << ""
            << "";
        // The body is readable but nothing in it claims success, so the result is a failure with
        // an empty message. The fixed error text is kept for bodies that can't be read.
        QTest::newRow("no success no meta")
            << QByteArray(R"({"data":null})") << QByteArray("application/json") << false << ""
            << "";
        QTest::newRow("plain envelope") << QByteArray(
                                               R"({"success":true,"message":"ok","data":{"id":"c"},"errors":[]})")
                                        << QByteArray("application/json; charset=utf-8") << true << "ok"
                                        << "c";
        // A member of the wrong kind spoils the whole envelope, even next to "success": true.
        QTest::newRow("errors as text fails") << QByteArray(R"({"success":true,"errors":"x"})")
                                              << QByteArray("application/json") << false << "Error fetching data"
                                              << "";
        QTest::newRow("success not boolean fails")
            << QByteArray(R"({"success":"yes"})") << QByteArray("application/json") << false << "Error fetching data"
            << "";
        // The record has no id, so readItem throws. The exception must end up as a failed
        // response, not escape into the caller's future.
        QTest::newRow("reader failure fails") << QByteArray(R"({"success":true,"data":{"name":"n"}})")
                                              << QByteArray("application/json") << false << "Error fetching data"
                                              << "";
        QTest::newRow("malformed JSON fails")
            << QByteArray(R"({"success":tru)") << QByteArray("application/json") << false << "Error fetching data"
            << "";
        QTest::newRow("not JSON fails") << QByteArray("<html>oops</html>") << QByteArray("text/html") << false
                                        << "Error fetching data"
                                        << "";
        QTest::newRow("array body fails")
            << QByteArray("[]") << QByteArray("application/json") << false << "Error fetching data"
            << "";
    }
    // Runs one body through the typed get() and compares the three parts a caller sees.
    void envelopes()
    {
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, contentType);
        StubReply reply = StubReply::json(body);
        reply.contentType = contentType;
        // Every row registers the same method and path, so the newest reply has to take the place
        // of the one before it.
        m_stub.on("GET", "/env", reply);
        const auto response = test::await(ApiService().get<Item>("/env", &readItem));
        QTEST(response.success, "success");
        QTEST(response.message, "message");
        // The response may hold no record, so the test turns that into empty text before comparing
        // and never dereferences a missing value.
        QTEST(response.data ? response.data->id : QString(), "dataId");
    }

    // Covers which status codes and body shapes each verb accepts, and whether a failure arrives
    // as a response with success false or as an error in the future.
    void verbStatusRules()
    {
        m_stub.on("GET", "/missing", StubReply::json(R"({"success":false,"message":"nope"})", 404));
        m_stub.on("DELETE", "/missing", StubReply::json(R"({"success":false,"message":"nope"})", 404));
        // The body claims success but the status is 500, which shows that the status decides
        // first.
        m_stub.on("POST", "/broken", StubReply::json(R"({"success":true,"message":""})", 500));
        m_stub.on("PUT", "/item", StubReply::envelope(R"({"id":"p"})"));
        // The list itself would read without trouble. The single thing wrong with it is the
        // status, because getList() takes 201 as a failure.
        m_stub.on("GET", "/created", StubReply::json(R"([{"id":"1"}])", 201));
        m_stub.on("GET", "/list", StubReply::json(R"([{"id":"1"},{"id":"2"}])"));
        // The second element is a number, so readItem throws on it after the first has been read.
        m_stub.on("GET", "/mixed", StubReply::json(R"([{"id":"1"},3])"));
        m_stub.on("GET", "/any", StubReply::json(R"({"b":1,"a":[true]})"));
        m_stub.on("GET", "/raw-no-message", StubReply::json(R"({"success":true,"data":"u1"})"));
        m_stub.on("GET", "/raw", StubReply::json(R"({"success":true,"message":"m","data":"u1"})"));

        ApiService api;
        // The body says "nope", but for a 404 the caller sees the client's own text. Reads and
        // writes have different texts, and DELETE uses the one for posting.
        QCOMPARE(test::await(api.get<Item>("/missing", &readItem)).message, QStringLiteral("Error fetching data"));
        QCOMPARE(test::await(api.del("/missing")).message, QStringLiteral("Error posting data"));
        QCOMPARE(test::await(api.post("/broken", Json::object())).message, QStringLiteral("Error posting data"));
        const auto put = test::await(api.put<Item>("/item", Json{{"id", "p"}}, &readItem));
        QVERIFY(put.success);
        QCOMPARE(put.data->id, QStringLiteral("p"));

        // getList() has no response object to carry a failure and reports it through the future.
        // The test therefore waits first and then takes the error text from the future.
        auto created = api.getList<Item>("/created", &readItem);
        QVERIFY(test::waitFor(created));
        QCOMPARE(test::errorOf(created), QStringLiteral("Error fetching data"));
        QVERIFY(test::LogCapture::printed(QStringLiteral("Error fetching list: Failed to load data: 201")));
        // One unreadable element fails the whole list. A caller gets no shortened list that looks
        // complete.
        auto mixed = api.getList<Item>("/mixed", &readItem);
        QVERIFY(test::waitFor(mixed));
        QCOMPARE(test::errorOf(mixed), QStringLiteral("Error fetching data"));
        const QList<Item> list = test::await(api.getList<Item>("/list", &readItem));
        QCOMPARE(list.size(), 2);
        QCOMPARE(list[1].id, QStringLiteral("2"));

        const Json any = test::await(api.getAny("/any"));
        // Member b still comes before a, so the document keeps the order in which the server wrote
        // its members instead of sorting them.
        QCOMPARE(any.dump(), std::string(R"({"b":1,"a":[true]})"));
        // These verbs name the endpoint in their error. The checks compare just the beginning,
        // since the rest depends on the cause.
        auto anyFailure = api.getAny("/missing");
        QVERIFY(test::waitFor(anyFailure));
        QVERIFY(test::errorOf(anyFailure).startsWith(QLatin1String("Error fetching data from /missing: ")));
        // This test registers /list for GET alone, so the POST finds no matching route here and
        // must fail.
        auto postAnyFailure = api.postAny<Item>("/list", Json::object(), &readItem);
        QVERIFY(test::waitFor(postAnyFailure));
        QVERIFY(test::errorOf(postAnyFailure).startsWith(QLatin1String("Error posting data to /list: ")));
        QCOMPARE(ApiError("boom").text(), QStringLiteral("Exception: boom"));

        // The two raw replies differ only in the message member. Without it, a call that has no
        // reader fails; with it, the text u1 arrives as the data. The typed rows in envelopes()
        // accept a missing message.
        QCOMPARE(test::await(api.get("/raw-no-message")).message, QStringLiteral("Error fetching data"));
        const auto raw = test::await(api.get("/raw"));
        QVERIFY(raw.success);
        QCOMPARE(raw.data->get<std::string>(), std::string("u1"));
    }

    // Checks the headers sent with a mix of endpoints that do and don't take a token, using
    // requests that overlap.
    void tokenAndDeviceHeaders()
    {
        // Saving is asynchronous. Unless it has finished, the first requests could leave without
        // the token.
        test::await(LocalStorage::saveToken(QStringLiteral("tok-123")));
        m_stub.onPrefix("GET", "/", [](const test::RecordedRequest &) { return StubReply::envelope("{}"); });
        m_stub.onPrefix("POST", "/", [](const test::RecordedRequest &) { return StubReply::envelope("{}"); });

        // Several first requests at once on an empty store share one identifier.
        QList<QFuture<ApiResponse<Json>>> calls;
        ApiService api;
        // None of the five is waited for before the next is made, so they compete for the first
        // read of the device id. Waiting in between would let the first call settle the id and
        // prove nothing about sharing.
        calls << api.post("/user/auth/v1/signin", Json::object())
              << api.get("/user/auth/v1/pending-verifications?userId=1&verificationType=EMAIL")
              << api.get("/user/auth/v1/verification-modes") << api.get("/lab/1") << api.post("/lab", Json{{"a", 1}});
        for (const auto &call : calls)
            QVERIFY(test::waitFor(call));

        const auto requests = m_stub.requests();
        QCOMPARE(requests.size(), 5);
        QSet<QByteArray> ids;
        for (const auto &r : requests) {
            QCOMPARE(r.header("X-Device-Type"), QByteArray("desktop"));
            QCOMPARE(r.header("Content-Type"), QByteArray("application/json"));
            // The length check matters to the set below: if the header were missing everywhere,
            // the set would hold one empty value and its size would still be 1.
            QCOMPARE(r.header("X-Device-Id").size(), 36);
            ids << r.header("X-Device-Id");
            // Sign-in and the verification modes go out without a token, while pending
            // verifications, under the same leading path, must carry it. The exemption thus
            // belongs to particular endpoints and not to the whole group.
            const bool tokenless = r.path == QLatin1String("/user/auth/v1/signin") ||
                                   r.rawTarget == "/user/auth/v1/verification-modes";
            QCOMPARE(r.header("Authorization"), tokenless ? QByteArray() : QByteArray("Bearer tok-123"));
        }
        QCOMPARE(ids.size(), 1);
        // The stub outlives this function, so the catch-all GET route is taken out again.
        m_stub.remove("GET", "/");
        // Saving an empty token clears it, so later tests don't send this one.
        test::await(LocalStorage::saveToken(QString()));
    }

    // A thread with an event loop of its own (the background position reporter) sends from
    // there: the answer, in order, reaches it on that thread, with the session's token.
    void sendsFromAWorkerThread()
    {
        test::await(LocalStorage::saveToken(QStringLiteral("worker-tok-9")));
        m_stub.on("GET", "/w/a", StubReply::json(R"({"success":true,"message":"","data":{"id":"a"}})"));
        m_stub.on("GET", "/w/b", StubReply::json(R"({"success":true,"message":"","data":{"id":"b"}})"));
        QThread worker;
        worker.start();
        QObject owner;
        // From here on, calls invoked on this object and continuations that use it as their
        // context run on the worker thread.
        owner.moveToThread(&worker);
        QMutex lock;
        QStringList answered;
        QList<QThread *> answeredOn;
        // Also when a check below gives up early, the worker ends before the lists go: no
        // answer is taken on that thread once this function has returned.
        const auto stop = qScopeGuard([&] {
            // The guard is declared after everything the worker's lambdas refer to, so on leaving
            // the function it runs first, and the thread has ended before those objects are
            // destroyed.
            worker.quit();
            worker.wait();
        });
        // The target lives on another thread, so this call is queued to the worker's event loop
        // and the requests are made there. Called directly, the lambda would run on the test's own
        // thread and show nothing.
        QMetaObject::invokeMethod(&owner, [&] {
            for (const char *path : {"/w/a", "/w/b"}) {
                // The second request is made without waiting for the first answer, so the order a,
                // b checked below is kept by the client and is not a result of making the calls
                // one by one. The owner as context brings each answer back to the worker.
                continueWith(ApiService().get<Item>(QString::fromLatin1(path), &readItem), &owner,
                             [&](const ApiResponse<Item> &r) {
                                 QMutexLocker locked(&lock);
                                 answered << (r.data ? r.data->id : QStringLiteral("none"));
                                 answeredOn << QThread::currentThread();
                             });
            }
        });
        // The expression is evaluated again and again with this thread's event loop running in
        // between. The lock is held just for the size check, so the worker can add its answers
        // meanwhile.
        QTRY_VERIFY([&] {
            QMutexLocker locked(&lock);
            return answered.size() == 2;
        }());
        // After the thread has ended, the lists can be read without the lock. The guard does the
        // same again later, which has no effect on a finished thread.
        worker.quit();
        worker.wait();
        QCOMPARE(answered, QStringList({"a", "b"}));
        QCOMPARE(answeredOn, QList<QThread *>({&worker, &worker}));
        QCOMPARE(m_stub.lastRequest().header("Authorization"), QByteArray("Bearer worker-tok-9"));
        test::await(LocalStorage::saveToken(QString()));
    }

    // The device id is read from storage once per session and kept; a session's end or
    // start reads it again, so no id of an earlier session is sent after it.
    void deviceIdIsReadOncePerSession()
    {
        // The sequence goes: learn the id, damage the stored copy, then see whether the next
        // request still sends the old id or a new one. A change of id is the sign that storage was
        // read again.
        m_stub.on("GET", "/ping", StubReply::envelope("{}"));
        ApiService api;
        // Sends one request and returns the id that reached the server, so the comparison is about
        // what was sent and not about what is stored.
        const auto sentId = [&] {
            test::await(api.get("/ping"));
            return m_stub.lastRequest().header("X-Device-Id");
        };
        // Touches the stored copy alone. An id held in memory is unaffected, and that difference
        // is what the test measures.
        const auto spoil = [] {
            Preferences::open()->setValue(QStringLiteral("device_id"), QStringLiteral("not json"));
        };
        // Ends any earlier session first, so the id noted next comes from this function's own
        // store and not from a value remembered by a previous test.
        test::await(LocalStorage::logout());
        const QByteArray first = sentId();
        QCOMPARE(first.size(), 36);
        spoil(); // unreadable now: a fresh read would make another id
        QCOMPARE(sentId(), first);
        QCOMPARE(sentId(), first);

        // After signing out, the next request reads storage again, finds the damaged value and
        // makes a new id.
        test::await(LocalStorage::logout());
        const QByteArray afterSignOut = sentId();
        QCOMPARE(afterSignOut.size(), 36);
        QVERIFY(afterSignOut != first);

        // Without this damage a fresh read at the start of the session would return the same id,
        // and the test could not tell it from no read at all.
        spoil();
        test::await(LocalStorage::storeSession(LoginResponse::fromJson(Json{{"token", "t"},
                                                                            {"type", "Bearer"},
                                                                            {"refreshToken", "r"},
                                                                            {"id", "u1"},
                                                                            {"name", "A"},
                                                                            {"status", "ACTIVE"}})));
        const QByteArray nextSession = sentId();
        QVERIFY(nextSession != afterSignOut);
        // Ends the session stored above, so its token isn't sent by the tests that follow.
        test::await(LocalStorage::logout());
    }

    // Covers answers that come too late, connections that are closed without an answer and an
    // address where nothing listens. In these cases the caller still gets a finished result.
    void timeoutsAndDrops()
    {
        // An aborted reply is not read.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("device not open")));
        // The slow reply waits 1500 ms, five times the 300 ms receive limit, while the connect
        // limit of 2000 ms is longer than that delay. What ends the call is thus the receive
        // time-out.
        ApiService::setTimeouts(2000, 300);
        StubReply slow = StubReply::envelope("{}");
        slow.delayMs = 1500;
        m_stub.on("GET", "/slow", slow);
        m_stub.on("POST", "/drop", StubReply::dropped());
        m_stub.on("GET", "/drop", StubReply::dropped());
        ApiService api;
        QCOMPARE(test::await(api.get("/slow")).message, QStringLiteral("Error fetching data"));
        // The console line shows null in the place where an answered request shows its status,
        // because no answer arrived.
        QVERIFY(g_lines.join('\n').contains(QStringLiteral("❌ Error: null")));
        QCOMPARE(test::await(api.post("/drop", Json::object())).message, QStringLiteral("Error posting data"));
        // Dropped so that the receive time-out looked for below can only come from the download.
        g_lines.clear();
        // A download has no response object and reports failure as empty bytes. Callers can't tell
        // that from an empty file by the result alone.
        QCOMPARE(test::await(api.downloadFile("/slow")), QByteArray());
        QVERIFY(g_lines.contains(QStringLiteral("🚨 Receive Timeout")));
        QCOMPARE(test::await(api.downloadFile("/drop")), QByteArray());

        // Nothing listens: the connect time-out or the refusal answers, never a hang.
        ApiService::setTimeouts(300, 300);
        QCOMPARE(test::await(api.get(QStringLiteral("http://127.0.0.1:1/none"))).success, false);
    }

    // There is no send time-out: a body that takes longer than the receive time-out to
    // leave (a peer that reads slowly) still goes through, and the wait for the answer
    // starts once it has left.
    void slowUploadIsNotTimedOut()
    {
        // The reader stays idle for 3000 ms, three times the receive limit. If the limit ran while
        // the body was still leaving, the call would end about two seconds too early.
        constexpr int receiveLimitMs = 1000;
        constexpr int readAfterMs = 3 * receiveLimitMs;
        QTcpServer slowReader;
        QVERIFY(slowReader.listen(QHostAddress::LocalHost));
        QByteArray received;
        connect(&slowReader, &QTcpServer::newConnection, this, [&] {
            QTcpSocket *socket = slowReader.nextPendingConnection();
            // Both this limit and the system buffer's below are needed. With the system buffer
            // alone, the socket would keep moving bytes into its own unlimited buffer and the
            // sender would never be held up. With both at 64 KiB, a body of 32 MiB can't leave
            // until reading starts.
            socket->setReadBufferSize(64 * 1024); // stop taking bytes while not reading
            socket->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 64 * 1024);
            // Precise: a coarse timer may fire up to 5 % early, before the limit it proves.
            QTimer::singleShot(readAfterMs, Qt::PreciseTimer, socket, [socket, &received] {
                const auto drain = [socket, &received] {
                    received += socket->readAll();
                    // Answers once the whole body is in: the form is far larger than its headers.
                    if (received.size() < 32 * 1024 * 1024)
                        return;
                    // The length sent with the answer is taken from this text, so the client knows
                    // where the body ends.
                    const QByteArray body = R"({"success":true,"message":"","data":{"id":"big"}})";
                    socket->write(
                        "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\nContent-Length: " +
                        QByteArray::number(body.size()) + "\r\n\r\n" + body);
                    // Closes once the written answer has been passed on. An abort here could throw
                    // the answer away.
                    socket->disconnectFromHost();
                };
                // Connected before the direct call below. The buffer is already full at this point
                // and may give no further signal until it is emptied, so the first drain has to be
                // started by hand; the signal covers the bytes that follow.
                connect(socket, &QTcpSocket::readyRead, socket, drain);
                drain();
            });
        });
        // The body takes far longer to leave than the receive limit, and the limit leaves
        // the reader ample time to take the last buffered bytes and answer on a busy
        // machine.
        ApiService::setTimeouts(10000, receiveLimitMs);
        MultipartForm form;
        // The size matches the reader's threshold, and the form's own headers come on top, so the
        // threshold is sure to be reached.
        form.addFile("file", "report.pdf", QByteArray(32 * 1024 * 1024, 'r'));
        const QString url = QStringLiteral("http://127.0.0.1:%1/upload").arg(slowReader.serverPort());
        QElapsedTimer clock;
        clock.start();
        // The waiting limit is raised to 30 seconds, because the call can't finish before the
        // reader's 3 seconds are over and then has to move the whole body.
        const auto response = test::await(ApiService().uploadFile<Item>(url, form, &readItem), 30000);
        QVERIFY2(response.success, qPrintable(response.message));
        QCOMPARE(response.data->id, QStringLiteral("big"));
        QVERIFY(clock.elapsed() >= readAfterMs); // longer than the receive limit indeed
    }

    // The service keeps no state beyond the token: a cookie an answer sets is not sent.
    void cookiesAreNotKept()
    {
        // Both cookies are set for the path "/", so a client that kept them would send them with
        // each of the following requests. One is also marked HttpOnly, to cover that form.
        StubReply setsCookie = StubReply::envelope("{}");
        setsCookie.headers = {{"Set-Cookie", "SESSION=abc123; Path=/"}, {"Set-Cookie", "lb=node-2; Path=/; HttpOnly"}};
        m_stub.on("GET", "/sets-cookie", setsCookie);
        m_stub.on("GET", "/next", StubReply::envelope("{}"));
        QVERIFY(test::await(ApiService().get("/sets-cookie")).success);
        QVERIFY(test::await(ApiService().get("/next")).success);
        // Asks the path that set the cookies once more, in case they were kept for that address
        // alone.
        QVERIFY(test::await(ApiService().get("/sets-cookie")).success);
        const auto requests = m_stub.requests();
        QCOMPARE(requests.size(), 3);
        // The first request is checked too and passes trivially. The failure message shows which
        // cookie was sent.
        for (const auto &request : requests)
            QVERIFY2(!request.hasHeader("Cookie"), request.header("Cookie").constData());
    }

    // An answer nested past the limit is a malformed body: refused before the reader,
    // the masking of the console line or any copy walks it (a few thousand levels would
    // overflow the stack).
    void deeplyNestedAnswersAreMalformed_data()
    {
        // The depth is a target for how many containers lie inside one another, not the number of
        // items, since an item adds both an object and its children array.
        QTest::addColumn<int>("depth");
        QTest::addColumn<bool>("reads");
        QTest::newRow("within the limit") << 200 << true;
        QTest::newRow("far past the limit") << 100000 << false;
    }
    void deeplyNestedAnswersAreMalformed()
    {
        QFETCH(int, depth);
        QFETCH(bool, reads);
        // Navigation items nested in one another, with a credential member at the bottom.
        // Built front, middle and back at once: prepending level by level is quadratic.
        const int levels = std::max(depth / 2 - 2, 0);
        // For a depth of 200 there are 98 repeated levels of two containers each, 196 in all. The
        // envelope, its data and the navigation list add three, and the innermost item, its
        // children and the leaf add three more, which gives 202, under the limit of 256. For
        // 100000 it comes to 100002.
        const QByteArray nested =
            QByteArray(R"({"id":"n","label":"L","route":"/r","children":[)").repeated(levels) +
            R"({"id":"n","label":"L","route":"/r","children":[{"id":"leaf","label":"L","route":"/r","code":"s3cret"}]})" +
            QByteArray("]}").repeated(levels);
        m_stub.on("GET", "/user/v1/access",
                  StubReply::json(R"({"success":true,"message":"","data":{"navigation":[)" + nested + "]}}"));
        // Uses a reader that follows the children downwards, so a document let through at the
        // greater depth would be walked level by level.
        const auto response = test::await(
            ApiService().get<AccessDescriptor>("/user/v1/access", &AccessDescriptor::fromJson));
        QCOMPARE(response.success, reads);
        QCOMPARE(bool(response.data), reads);
        // The caller sees the ordinary text for an unreadable body. The reason, with the status
        // 200, appears on the console.
        if (!reads) {
            QCOMPARE(response.message, QStringLiteral("Error fetching data"));
            QVERIFY(
                test::LogCapture::printed(QStringLiteral("❌ Error: 200 - The answer nests deeper than 256 levels")));
        }
        // Holds for both rows: the shallow answer is printed with the credential masked, and the
        // deep one must not reach the console unmasked either.
        QVERIFY(!g_lines.join('\n').contains(QLatin1String("s3cret")));
        // The masking of a body that is not read is bounded too.
        QVERIFY(!maskedBody(R"({"a":)" + QByteArray(depth, '[') + R"("x"], "password":"pw"})").contains("\"pw\""));
    }

    // Large bodies are decoded and read on a worker: the UI thread keeps running meanwhile,
    // and the answers reach their callers in the order their replies finished.
    void largeBodiesDecodeOffTheUiThreadInOrder()
    {
        // Lowers the limit to 64 KiB for this test. The setting is static, so the guard puts the
        // usual value back even if a check ends the function early.
        ApiService::setWorkerDecodeThreshold(64 * 1024);
        const auto restore = qScopeGuard([] { ApiService::setWorkerDecodeThreshold(ApiService::kWorkerDecodeBytes); });
        // Adds up to about 1.1 million bytes, far past the lowered limit, so decoding takes long
        // enough for the timer to fire. The comma goes before every row except the first.
        QByteArray rows;
        for (int i = 0; i < 40000; ++i)
            rows += QByteArray(i ? "," : "") + "{\"id\":\"r" + QByteArray::number(i) + "\",\"n\":[1,2,3]}";
        const QByteArray large = R"({"success":true,"message":"","data":{"id":"large","rows":[)" + rows + "]}}";
        QVERIFY(large.size() > 1024 * 1024);
        m_stub.on("GET", "/large", StubReply::json(large));
        m_stub.on("GET", "/small", StubReply::json(R"({"success":true,"message":"","data":{"id":"small"}})"));

        // Shared with the readers and continuations: a call that a failed wait leaves behind
        // must not reach this function's locals once it has returned.
        struct Seen
        {
            QStringList arrived;  // replies as the network finished them
            QStringList answered; // answers as their callers received them
            // Counts the firings of a 1 ms timer on the UI thread. It rises only while that
            // thread's event loop runs, which makes it the evidence that decoding did not block
            // it.
            int ticks = 0;
            // The tick count when each reply finished, at the same index as in arrived.
            QList<int> ticksAtArrival;
            bool uiRanWhileDecoding = false;
            // The reader runs where the body was decoded: a worker for the large ones.
            std::atomic<int> readWhereDecoded = 0;
            // Both counters are atomic because readers add to them from worker threads as well as
            // from the UI thread. The other members are touched in slots and continuations whose
            // context objects live on the UI thread.
            std::atomic<int> readElsewhere = 0;
        };
        const auto seen = std::make_shared<Seen>();
        // Context for the connections below. When it is destroyed at the end of the function they
        // are cut, which matters for the network manager, since that lives on.
        QObject scope;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, &scope, [seen] { ++seen->ticks; });
        ticker.start(1);
        // The signal comes when the network has finished a reply, before its answer reaches the
        // caller. It therefore records the order that the answers are held to.
        connect(&ApiService::network(), &QNetworkAccessManager::finished, &scope,
                [seen](QNetworkReply *reply) { seen->arrived << reply->url().path(); });
        connect(&ApiService::network(), &QNetworkAccessManager::finished, &scope,
                [seen] { seen->ticksAtArrival << seen->ticks; });

        const Reader<Item> reader = [seen](const Json &json) {
            const Item item = readItem(json);
            const bool onUi = QThread::currentThread() == QCoreApplication::instance()->thread();
            // The comparison is true in the two right cases: a small body read on the UI thread
            // (true == true) and a large one read elsewhere (false == false). A small body on a
            // worker or a large one on the UI thread counts as misplaced.
            ++(onUi == (item.id == QLatin1String("small")) ? seen->readWhereDecoded : seen->readElsewhere);
            return item;
        };
        QList<QFuture<void>> calls;
        // Small bodies follow large ones, so a small answer would overtake the large one still
        // being decoded if order were not kept. The service object is a temporary that is gone
        // before the answer comes, so the pending call can't depend on it.
        for (const char *path : {"/large", "/small", "/large", "/small", "/small"}) {
            const QString p = QString::fromLatin1(path);
            // Continued on the test object, which outlives the call: on Qt 6.4 a continuation
            // whose context goes first reaches the dangling context.
            calls << ApiService().get<Item>(p, reader).then(this, [seen, p](const ApiResponse<Item> &r) {
                QVERIFY(r.success);
                QCOMPARE(r.data->id, p.mid(1));
                // A large answer reaches its caller only after the event loop ran again.
                const qsizetype index = seen->answered.size();
                // Answers are compared with arrivals by position, which works because both lists
                // are expected to be in the same order. More ticks now than at the arrival with
                // this index mean the timer fired between the two.
                if (p == QLatin1String("/large") && index < seen->ticksAtArrival.size() &&
                    seen->ticks > seen->ticksAtArrival[index])
                    seen->uiRanWhileDecoding = true;
                seen->answered << p;
            });
        }
        for (const auto &call : calls)
            QVERIFY(test::waitFor(call, 60000)); // megabytes to read: slow under the sanitizers
        QCOMPARE(seen->answered.size(), 5);
        // Compared with the order of arrival and not with the order of the calls, since several
        // connections may finish in any order.
        QCOMPARE(seen->answered, seen->arrived);
        QVERIFY(seen->uiRanWhileDecoding);
        // All five readers ran where they should: three on the UI thread and two on a worker.
        QCOMPARE(seen->readWhereDecoded.load(), 5);
        QCOMPARE(seen->readElsewhere.load(), 0);
    }

    // Answers are read into the very document Json::parse makes: member order, a repeated
    // key (its first place, its last value), every kind of number, escapes, and the texts
    // it refuses.
    void jsonTextReadsAsJsonParseDoes_data()
    {
        // A row gives a text and no expected value, because the library's own result is the
        // expectation. That makes accepted and refused texts equally easy to add.
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("nested") << QByteArray(R"({"b":1,"a":{"z":[1,{"y":null,"x":true}],"w":{}},"c":[]})");
        // The first object reads as {"a":{"c":3},"b":2,"d":[{"e":2}]}: a keeps its place before b
        // but takes the later value, and the same goes for e in the inner object.
        QTest::newRow("repeated key") << QByteArray(R"({"a":1,"b":2,"a":{"c":3},"d":[{"e":1,"e":2}]})");
        // Holds the ends of the signed and unsigned 64-bit ranges. The value after
        // 18446744073709551615 fits no integer kind and becomes a real, and -0 must stay distinct
        // from -0.0 in kind.
        QTest::newRow("numbers") << QByteArray(R"([0,-0,-1,9223372036854775807,-9223372036854775808,)"
                                               R"(18446744073709551615,18446744073709551616,1.5,-0.0,1e5,2E-3])");
        // One below the signed minimum becomes a real, and 1e-400 is too small for a double and
        // becomes zero without being refused. The last value is the largest double; overflow
        // beyond it, as in 1e999, is among the refused texts further down.
        QTest::newRow("numbers at the edges")
            << QByteArray("[-9223372036854775809,1e-400,-1e-400,4.9e-324,2.2250738585072011e-308,"
                          "0.1e+2,1E+0,123456789012345678901234567890,1.7976931348623157e308]");
        QTest::newRow("strings") << QByteArray("{\"k\\u00e9y\":\"a\\\"b\\\\c\\n\\u20b9 \\ud83d\\ude00\",\"\":\"\"}");
        QTest::newRow("every escape") << QByteArray(
            "[\"\\\"\\\\\\/\\b\\f\\n\\r\\t\",\"\\u0000\\u001F\\u00ff\\uFFFF\\uDBFF\\uDFFF\"]");
        // Sequences of two, three and four bytes stand in the string unescaped and must be carried
        // over as they are.
        QTest::newRow("raw UTF-8") << QByteArray(
            "[\"\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80\xf4\x8f\xbf\xbf\xee\x80\x80\"]");
        QTest::newRow("scalar") << QByteArray(" \"text\" ");
        // The comma makes this text invalid, while the next row differs mainly in lacking it and
        // is accepted. Together they show that what follows the value is checked, and that space
        // there is allowed.
        QTest::newRow("comma after the value") << QByteArray("\r\n\t [ 1 ,\n2 ] , \n");
        QTest::newRow("space after") << QByteArray("\r\n\t [ 1 ,\n2 ] \n\r\t ");
        QTest::newRow("empty containers") << QByteArray("[[],{},[{}],{\"a\":[]}]");
        QTest::newRow("literals") << QByteArray("[true,false,null]");
        // A complete byte order mark is tried here and one cut to two of its three bytes in the
        // next row.
        QTest::newRow("byte order mark") << QByteArray("\xef\xbb\xbf{\"a\":1}");
        QTest::newRow("broken byte order mark") << QByteArray("\xef\xbb{\"a\":1}");
        // The length is given because a constructor taking plain C text would stop at the null
        // byte and lose the part after it. The text is 11 bytes long, the last of them the x.
        QTest::newRow("null byte after the value") << QByteArray("{\"a\":1} \0 x", 11);
        QTest::newRow("null byte in a value") << QByteArray("[1\0]", 4);
        QTest::newRow("null byte alone") << QByteArray("\0", 1);
        // 50 objects of 40 members each make 2000 members, with the same 40 keys in every object.
        // In row 2, key 3 gives "k3":{"v":[6]}.
        QByteArray many = "[";
        for (int row = 0; row < 50; ++row) {
            many += row ? ",{" : "{";
            for (int key = 0; key < 40; ++key)
                many += (key ? ",\"k" : "\"k") + QByteArray::number(key) + "\":{\"v\":[" +
                        QByteArray::number(row * key) + "]}";
            many += "}";
        }
        QTest::newRow("many members") << many + "]";
        // Refused alike.
        for (const char *bad : {"{\"a\":1,}",
                                "{\"a\":1} x",
                                "{\"a\":[1,2",
                                "",
                                "   ",
                                "]",
                                "[1]]",
                                "[,1]",
                                "[1,,2]",
                                "{,\"a\":1}",
                                "{1:2}",
                                "{\"a\" 1}",
                                "{\"a\":}",
                                "[1e999]",
                                "[-1e999]",
                                "01",
                                "-",
                                "1.",
                                ".5",
                                "+1",
                                "1e",
                                "1e+",
                                "-01",
                                "1.e5",
                                "-a",
                                "tru",
                                "nul",
                                "truex",
                                "[true1]",
                                "[1true]",
                                "[\"a\"\"b\"]",
                                "\"abc",
                                "\"\\x\"",
                                "\"\\u12\"",
                                "\"\\u12g4\"",
                                "\"\\udc00\"",
                                "\"\\ud83d x\"",
                                "\"\\ud83d\\u0041\"",
                                "\"\\ud83d\""})
            QTest::newRow(bad[0] ? bad : "empty") << QByteArray(bad);
        // The C++ escape puts a real tab byte into the JSON string, where control characters must
        // be written as escapes. The row with \\t further up is the permitted form.
        QTest::newRow("raw tab") << QByteArray("[\"a\tb\"]");
        QTest::newRow("raw control") << QByteArray("[\"a\x01z\"]");
        // An overlong form spends more bytes on a character than it needs. UTF-8 forbids that, so
        // both rows must be refused although the bytes look like a lead byte with its followers.
        QTest::newRow("overlong") << QByteArray("[\"\xc0\xaf\"]");
        QTest::newRow("overlong three") << QByteArray("[\"\xe0\x80\xaf\"]");
        // Surrogates exist for pairs in UTF-16 and may not be encoded on their own in UTF-8, even
        // though this sequence has a regular three-byte shape.
        QTest::newRow("encoded surrogate") << QByteArray("[\"\xed\xa0\x80\"]");
        QTest::newRow("above U+10FFFF") << QByteArray("[\"\xf4\x90\x80\x80\"]");
        QTest::newRow("no lead byte") << QByteArray("[\"\x80\"]");
        QTest::newRow("F5") << QByteArray("[\"\xf5\x80\x80\x80\"]");
        // Here the closing quote stands where a further byte is due; in the next row the text
        // itself ends there. The second case checks that reading stops at the end of the buffer.
        QTest::newRow("cut sequence") << QByteArray("[\"\xe2\x82\"]");
        QTest::newRow("cut at the end") << QByteArray("\"\xf0\x9f\x98");
    }
    void jsonTextReadsAsJsonParseDoes()
    {
        QFETCH(QByteArray, text);
        readsAsJsonParseDoes(text);
    }

    // Documents of every kind, written with random space, and texts one byte away from
    // them (most refused, some still JSON), read as the library reads them.
    void jsonTextReadsAsJsonParseDoesOnRandomTexts()
    {
        // The fixed seed makes a run of the same build produce the same texts, so a failure can be
        // repeated.
        QRandomGenerator random(2512);
        // Gives 0 to n - 1, which is why callers pass the length of the table they index.
        const auto pick = [&](int n) { return int(random.bounded(n)); };
        // Two times in three this is empty, otherwise it has zero to two characters, so the texts
        // have space in varied places without being mostly space.
        const auto space = [&] {
            static const char kinds[] = {' ', '\n', '\r', '\t'};
            QByteArray out;
            for (int n = pick(3) == 0 ? pick(3) : 0; n > 0; --n)
                out += kinds[pick(4)];
            return out;
        };
        // Writes a random value as text. Past depth 3 the choice shrinks from six cases to the
        // first four, which are words, numbers and strings, so recursion ends after at most four
        // containers within one another.
        std::function<QByteArray(int)> value = [&](int depth) -> QByteArray {
            switch (pick(depth > 3 ? 4 : 6)) {
            case 0: {
                static const char *words[] = {"true", "false", "null"};
                return words[pick(3)];
            }
            case 1: {
                static const char *numbers[] = {"0",
                                                "-0",
                                                "7",
                                                "-12",
                                                "3.25",
                                                "-0.5e-3",
                                                "1E+2",
                                                "6.02e23",
                                                "18446744073709551615",
                                                "-9223372036854775808",
                                                "1e-320",
                                                "99999999999999999999",
                                                "0.30000000000000004"};
                // The 13 must stay equal to the number of entries above, and the 14 in the string
                // case likewise. A larger number would read past the table, a smaller one would
                // leave entries out.
                return numbers[pick(13)];
            }
            // Two of the cases lead here, so a string is twice as likely as a word or a number.
            case 2:
            case 3: {
                static const char *pieces[] = {"a",        "Z9",           " ",
                                               "\\n",      "\\\"",         "\\\\",
                                               "\\/",      "\\u00e9",      "\\uD83D\\uDE00",
                                               "\xc3\xa9", "\xe2\x82\xac", "\xf0\x9f\x98\x80",
                                               "\\u0000",  "\\t"};
                QByteArray out = "\"";
                // Joins zero to five pieces. Each is a whole escape or a whole UTF-8 sequence, so
                // the string stays valid however they are combined.
                for (int n = pick(6); n > 0; --n)
                    out += pieces[pick(14)];
                return out + "\"";
            }
            case 4: {
                QByteArray out = "[" + space();
                for (int n = pick(4), i = 0; i < n; ++i)
                    out += (i ? "," : "") + space() + value(depth + 1) + space();
                return out + "]";
            }
            default: {
                QByteArray out = "{" + space();
                // Up to three members draw from just three keys, k0 to k2, so repeated keys come
                // up often and their handling is tested at many depths.
                for (int n = pick(4), i = 0; i < n; ++i)
                    out += (i ? "," : "") + space() + "\"k" + QByteArray::number(pick(3)) + "\"" + space() + ":" +
                           space() + value(depth + 1) + space();
                return out + "}";
            }
            }
        };
        // The array is a list of single characters without a terminator, so sizeof gives exactly
        // its 18 entries, the null byte among them.
        static const char bytes[] = {'{', '}', '[', ']', ',', ':',  '"',    '\\',   '0',
                                     '-', '.', 'e', 'u', ' ', '\0', '\x80', '\xc3', '\xff'};
        for (int round = 0; round < 20000; ++round) {
            QByteArray text = space() + value(0) + space();
            // Even rounds keep the valid text and odd ones change a single byte. A generated value
            // has at least one character, so there is always a position to pick.
            if (round % 2) {
                const int at = pick(int(text.size()));
                switch (pick(3)) {
                case 0: text.remove(at, 1); break;
                case 1: text.insert(at, bytes[pick(sizeof bytes)]); break;
                default: text[at] = bytes[pick(sizeof bytes)]; break;
                }
            }
            readsAsJsonParseDoes(text);
            // A failed comparison inside the helper returns from the helper alone. Without this
            // check the loop would go on and the text that caused the failure would be lost.
            if (QTest::currentTestFailed()) {
                // Percent-encoding keeps null bytes, control characters and broken UTF-8 readable
                // in the output.
                qWarning() << "text:" << text.toPercentEncoding();
                return;
            }
        }
    }

    // A request is handed to the network thread as it is made, not on a later turn of this
    // thread's event loop, which a busy thread (a page making itself) holds back: once this
    // thread has passed on what was posted meanwhile (its body), a server on a thread of its
    // own has the request while this thread stays busy.
    void requestsLeaveBeforeTheEventLoopTurns()
    {
        // Raised on the server's thread and read in the waiting loop on this one, hence atomic.
        std::atomic<int> arrived = 0; // request heads
        QThread serverThread;
        // Has no parent, since an object with a parent can't be moved to another thread. It is
        // deleted when the server thread finishes.
        auto *server = new QTcpServer;
        QVERIFY(server->listen(QHostAddress::LocalHost));
        const QString url = QStringLiteral("http://127.0.0.1:%1/early").arg(server->serverPort());
        // The server is its own context, so after the move this handler runs on the server thread
        // and keeps working while the test's thread is blocked.
        connect(server, &QTcpServer::newConnection, server, [server, &arrived] {
            QTcpSocket *socket = server->nextPendingConnection();
            // One flag per connection. The ready signal can come several times for one request,
            // and its head must be counted once.
            auto counted = std::make_shared<bool>(false);
            connect(socket, &QTcpSocket::readyRead, socket, [socket, &arrived, counted] {
                // Looks without taking, so the head is still there when the body arrives in a
                // later signal and both can be measured together.
                const QByteArray seen = socket->peek(1 << 16);
                const qsizetype head = seen.indexOf("\r\n\r\n");
                if (head < 0)
                    return;
                // Counts as soon as the head is in, before the body is complete, so a body that
                // follows later can't hide that the request has already left.
                if (!*counted) {
                    *counted = true;
                    ++arrived;
                }
                static const QRegularExpression length(QStringLiteral("Content-Length: (\\d+)"),
                                                       QRegularExpression::CaseInsensitiveOption);
                const auto match = length.match(QString::fromLatin1(seen.left(head)));
                // The 4 is the length of the blank-line marker after the head. A request without a
                // length, such as the GET, counts as having an empty body and is complete at once.
                if (seen.size() < head + 4 + (match.hasMatch() ? match.captured(1).toInt() : 0))
                    return;
                // Takes the finished request out of the buffer and resets the flag, so the next
                // request on the same connection is counted afresh.
                socket->readAll();
                *counted = false;
                const QByteArray body = R"({"success":true,"message":"","data":{"id":"early"}})";
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                              QByteArray::number(body.size()) + "\r\n\r\n" + body);
            });
        });
        // Moved before the thread starts and after the port has been read, so the server is not
        // touched from two threads at once.
        server->moveToThread(&serverThread);
        // The deletion is posted when the thread finishes and carried out on that thread, where
        // the server's sockets live too.
        connect(&serverThread, &QThread::finished, server, &QObject::deleteLater);
        serverThread.start();
        // Stops the thread before the counter and the thread object above go out of scope, also
        // when a check fails.
        const auto stop = qScopeGuard([&] {
            serverThread.quit();
            serverThread.wait();
        });

        // The first request reads the session's token and device id; later ones have them.
        QVERIFY(test::await(ApiService().get<Item>(url, &readItem)).success);
        // Nothing from here to the counter check runs this thread's event loop. The request must
        // therefore leave through the call itself.
        const auto answer = ApiService().post<Item>(url, Json{{"page", 1}}, &readItem);
        // Blocks this thread without handling events, which gives the network thread time to pick
        // up the request.
        QThread::msleep(300);
        // Delivers the events already posted to this thread, but does no waiting and handles no
        // sockets or timers, so it is less than a turn of the event loop.
        QCoreApplication::sendPostedEvents();
        QElapsedTimer busy;
        busy.start();
        // Waits for 2 because the GET made beforehand has already been counted once. The 5 seconds
        // end the loop if the request never comes.
        while (arrived < 2 && busy.elapsed() < 5000)
            QThread::msleep(2);
        // Checked before the answer is awaited. The wait below runs the event loop and would let a
        // late request out, hiding what is being tested.
        QCOMPARE(arrived.load(), 2);
        QCOMPARE(test::await(answer).data->id, QStringLiteral("early"));
    }

    // Even with the bodies switched on (by default none is printed).
    void consoleLinesHoldNoSecret()
    {
        // Bodies are printed in this test because masking can only be checked on lines that exist.
        // The guard removes the rule again for the tests that follow.
        QLoggingCategory::setFilterRules(QStringLiteral("velto.net.body.debug=true"));
        const auto rules = qScopeGuard([] { QLoggingCategory::setFilterRules(QString()); });
        // Gives the Authorization header a value that can be searched for in the output.
        test::await(LocalStorage::saveToken(QStringLiteral("bearer-secret-1")));
        m_stub.on(
            "POST", "/login",
            StubReply::envelope(R"({"token":"tok-secret","refreshToken":"ref-secret","user":{"code":"c0de-9"}})"));
        // Bodies of failed answers are printed along another path, so one with a credential is
        // tried as well.
        m_stub.on("GET", "/fail", StubReply::json(R"({"password":"pw-in-error"})", 500));
        ApiService api;
        // One credential lies at the top and one inside a nested object, so masking has to reach
        // below the first level.
        const Json body = {{"username", "u"}, {"password", "hunter2"}, {"nested", {{"otp", "987654"}}}};
        QVERIFY(test::await(api.post("/login", body)).success);
        test::await(api.downloadFile("/fail"));
        MultipartForm form;
        // The file's content must stay out of the console while its name must show up there; both
        // are checked below.
        form.addFile("file", "scan.pdf", QByteArray("%PDF-secret-bytes"));
        m_stub.on("POST", "/upload", StubReply::envelope(R"({"id":"f"})"));
        QVERIFY(test::await(api.uploadFile<Item>("/upload", form, &readItem)).success);

        // The lab's payout account, sent and answered (also as the bank echoed it back, and
        // in an error page that is not JSON), and an opened report.
        m_stub.on("POST", "/payout",
                  StubReply::envelope(
                      R"({"labId":"L1","accountNumber":"50100012345678","ifscCode":"HDFC0001234","upiId":"lab@okhdfc",)"
                      R"("bankResponseAccount":"50100012345679","bankResponseIfsc":"HDFC0004321"})"));
        // The values sent differ from those answered, so a failure message tells which side
        // leaked.
        const Json payout = {{"payoutMethod", "BANK"},
                             {"accountNumber", "60200098765432"},
                             {"ifscCode", "ICIC0005678"},
                             {"upiId", "owner@okicici"}};
        // These answers have no id, and readItem would turn them into failures. This reader
        // accepts whatever it is given.
        const auto anything = [](const Json &) { return Item{}; };
        QVERIFY(test::await(api.post<Item>("/payout", payout, anything)).success);
        // The text isn't JSON, so masking can't depend on parsing it. It has space after one colon
        // and a number without quotes after the other, two forms that must be recognised in plain
        // text.
        StubReply page = StubReply::json(R"(oops "upiId": "clerk@okaxis", "accountNumber":77001234)", 502);
        page.contentType = "text/plain";
        m_stub.on("GET", "/page", page);
        test::await(api.downloadFile("/page"));
        // The report is a long text under a name that isn't a credential's. It must be left out of
        // the output because of its content and size.
        const QByteArray report = QByteArray("%PDF-1.7 lab report of the patient").toBase64();
        m_stub.on("GET", "/file",
                  StubReply::envelope("{\"mimeType\":\"application/pdf\",\"base64\":\"" + report + "\"}"));
        QVERIFY(test::await(api.get<Item>("/file", anything)).success);

        // Joined once, so each value is searched for in everything the test printed.
        const QString all = g_lines.join('\n');
        for (const char *secret :
             {"bearer-secret-1", "hunter2", "987654", "tok-secret", "ref-secret", "c0de-9", "pw-in-error",
              "%PDF-secret-bytes", "50100012345678", "HDFC0001234", "lab@okhdfc", "50100012345679", "HDFC0004321",
              "60200098765432", "ICIC0005678", "owner@okicici", "clerk@okaxis", "77001234"})
            QVERIFY2(!all.contains(QLatin1String(secret)), secret);
        // The first 16 characters are enough, since a shortened print of the content would still
        // begin with them.
        QVERIFY2(!all.contains(QLatin1String(report.left(16))), "the report's content");
        // The answer line and the raw answer line show the content's length.
        QCOMPARE(all.count(QStringLiteral("\"base64\":\"(%1 characters)\"").arg(report.size())), 2);
        // The checks from here on are the counterpart of the search above: they prove that the
        // lines were printed and masked. With logging silent, the search for secrets would pass
        // without meaning anything.
        QVERIFY(all.contains(QLatin1String("\"accountNumber\":\"***\"")));
        QVERIFY(all.contains(QLatin1String("Authorization: ***")));
        QVERIFY(all.contains(QStringLiteral("🚨 Error: 500")));
        QVERIFY(all.contains(QLatin1String("scan.pdf")));
        test::await(LocalStorage::saveToken(QString()));
    }

    // An upload endpoint may answer with an envelope or with the record itself, and the rows cover
    // a good and a failing case of both.
    void uploadAnswers_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("success");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("dataId");
        QTest::newRow("envelope") << QByteArray(R"({"success":true,"message":"done","data":{"id":"e"}})") << true
                                  << "done"
                                  << "e";
        // With no success member the body is taken as the record and given to the reader whole.
        QTest::newRow("bare record") << QByteArray(R"({"id":"bare"})") << true << ""
                                     << "bare";
        // The server's own message reaches the caller here, so that a user can be told which row
        // of the import was wrong.
        QTest::newRow("refused without data")
            << QByteArray(R"({"success":false,"message":"Row 3 is invalid"})") << false << "Row 3 is invalid"
            << "";
        // Neither an envelope nor a readable record: readItem finds no id and throws, and the
        // caller gets the fixed text for posting.
        QTest::newRow("bare record that does not read")
            << QByteArray(R"({"name":"x"})") << false << "Error posting data"
            << "";
    }
    void uploadAnswers()
    {
        QFETCH(QByteArray, body);
        m_stub.on("POST", "/import", StubReply::json(body));
        MultipartForm form;
        form.addFile("file", "tests.xlsx", QByteArray(64, 'x'));
        const auto response = test::await(ApiService().uploadFile<Item>("/import", form, &readItem));
        QTEST(response.success, "success");
        QTEST(response.message, "message");
        QTEST(response.data ? response.data->id : QString(), "dataId");
        // The form sets its own content type in place of the usual JSON one. Only the beginning is
        // compared because a boundary follows it.
        QVERIFY(m_stub.lastRequest().header("Content-Type").startsWith("multipart/form-data"));
    }

    // A 2xx body that says "success": false fails the raw verbs with the server's message
    // and gives no bytes; getAny without a reader, and getAnyAsIs, answer it as it came, for
    // callers that read the envelope themselves. A large answer is read on the worker that
    // decoded it, with the same outcome.
    void refusalsInSuccessfulAnswers_data()
    {
        QTest::addColumn<QString>("verb");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("large"); // padded past the size decoded on a worker
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QString>("readOn"); // where the reader ran: "ui", "worker" or "" (not at all)
        // The id lies under data here but at the top in the accepted body. These verbs hand the
        // reader the whole body, so readItem finds the second and would not find the first.
        const QByteArray refused = R"({"success":false,"message":"Locked","data":{"id":"a"}})";
        const QByteArray accepted = R"({"success":true,"id":"a"})";
        QTest::newRow("getAny") << "getAny" << refused << false << "error: Error fetching data from /answer: Locked"
                                << "";
        QTest::newRow("postAny") << "postAny" << refused << false << "error: Error posting data to /answer: Locked"
                                 << "";
        // A refusal without a message still needs some text after the endpoint, so a fixed
        // sentence takes its place.
        QTest::newRow("postAny, no message") << "postAny" << QByteArray(R"({"success":false,"id":"a"})") << false
                                             << "error: Error posting data to /answer: the server refused the request"
                                             << "";
        QTest::newRow("getAny, success true") << "getAny" << accepted << false << "a"
                                              << "ui";
        // Only the boolean false refuses. A text in that place is passed over, unlike in the
        // envelope verbs, where it makes the answer unreadable.
        QTest::newRow("getAny, success not a boolean")
            << "getAny" << QByteArray(R"({"success":"no","id":"a"})") << false << "a"
            << "ui";
        // The document is written out again and compared with the body as sent, which works
        // because the body has no spaces and the member order is kept.
        QTest::newRow("getAny without reader") << "raw" << refused << false << QString::fromUtf8(refused) << "";
        QTest::newRow("getAnyAsIs") << "asIs" << QByteArray(R"({"success":false,"message":"Locked","id":"a"})") << false
                                    << "a"
                                    << "ui";
        QTest::newRow("getAny, large") << "getAny" << accepted << true << "a"
                                       << "worker";
        QTest::newRow("postAny, large") << "postAny" << accepted << true << "a"
                                        << "worker";
        QTest::newRow("getAny, large, refused")
            << "getAny" << refused << true << "error: Error fetching data from /answer: Locked"
            << "";
        // The reader throws on the worker, and the exception's text has to cross to the caller's
        // future. The place is still recorded, because that happens before the record is read.
        QTest::newRow("postAny, large, reader fails")
            << "postAny" << QByteArray(R"({"success":true,"id":7})") << true
            << "error: Error posting data to /answer: [json.exception.type_error.302] type must be "
               "string, but is number"
            << "worker";
        QTest::newRow("getAnyAsIs, large")
            << "asIs" << QByteArray(R"({"success":false,"message":"Locked","id":"a"})") << true << "a"
            << "worker";
        QTest::newRow("download") << "download" << refused << false << "0 bytes"
                                  << "";
        // {"success":true} is 16 characters long, so the bytes come through complete even though
        // they were looked at for a refusal.
        QTest::newRow("download, JSON that does not refuse")
            << "download" << QByteArray(R"({"success":true})") << false << "16 bytes"
            << "";
    }
    void refusalsInSuccessfulAnswers()
    {
        QFETCH(QString, verb);
        QFETCH(QByteArray, body);
        QFETCH(bool, large);
        // Inserted right after the opening brace, ending in a comma, so {"success":true} becomes
        // {"pad":"xxx...","success":true}. This relies on the body being an object with at least
        // one member.
        if (large) // a key the readers skip, past the size decoded on a worker
            body.insert(1, "\"pad\":\"" + QByteArray(ApiService::kWorkerDecodeBytes, 'x') + "\",");
        m_stub.on("GET", "/answer", StubReply::json(body));
        m_stub.on("POST", "/answer", StubReply::json(body));
        ApiService api;
        // Brings every verb's result down to one text. The error is looked at first, because
        // taking the result of a failed future would throw.
        const auto outcome = [](auto future) {
            const QString error = test::errorOf(future);
            return error == QLatin1String("<no error>") ? future.result() : QStringLiteral("error: ") + error;
        };
        // Shared with the reader: a call that a failed wait leaves behind must not reach this
        // function's locals once it has returned.
        const auto readOn = std::make_shared<QString>();
        // Notes the thread before reading, so the place is known even if the read fails. If the
        // reader isn't called the text stays empty, which is what the refused rows expect.
        const Reader<Item> reader = [readOn](const Json &json) {
            *readOn = QThread::currentThread() == QCoreApplication::instance()->thread() ? QStringLiteral("ui")
                                                                                         : QStringLiteral("worker");
            return readItem(json);
        };
        const auto id = [](const Item &item) { return item.id; };
        QString got;
        // The names in the verb column choose the call, and whatever matches none of them is a
        // download. A download gives bytes instead of an item and is compared by its size.
        if (verb == u"getAny")
            got = outcome(api.getAny<Item>("/answer", reader).then(id));
        else if (verb == u"postAny")
            got = outcome(api.postAny<Item>("/answer", Json::object(), reader).then(id));
        else if (verb == u"asIs")
            got = outcome(api.getAnyAsIs<Item>("/answer", reader).then(id));
        else if (verb == u"raw")
            got = outcome(api.getAny("/answer").then([](const Json &j) { return QString::fromStdString(j.dump()); }));
        else
            got = QStringLiteral("%1 bytes").arg(test::await(api.downloadFile("/answer")).size());
        QTEST(got, "outcome");
        QTEST(*readOn, "readOn");
    }

    // A parameter without a value means "not given". The expected target is the encoded form that
    // goes over the wire.
    void downloadQueryMerging_data()
    {
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QVariantMap>("params");
        QTest::addColumn<QByteArray>("target");
        QTest::newRow("all none leaves the URL")
            << "/files/x?a=1" << QVariantMap{{"b", QVariant()}} << QByteArray("/files/x?a=1");
        // The given b=3 takes the place of b=2 and does not join it, a=1 stays as it was, and c
        // has no value and is left out.
        QTest::newRow("given replaces equal")
            << "/files/x?a=1&b=2" << QVariantMap{{"b", 3}, {"c", QVariant()}} << QByteArray("/files/x?a=1&b=3");
        // Unencoded, the value would be split at & and read as a second parameter named b.
        QTest::newRow("values are encoded")
            << "/files/x" << QVariantMap{{"q", "a&b=c"}} << QByteArray("/files/x?q=a%26b%3Dc");
    }
    void downloadQueryMerging()
    {
        QFETCH(QString, endpoint);
        QFETCH(QVariantMap, params);
        StubReply bytes;
        // The length is needed because the first byte is a null, at which plain C text would
        // already end.
        bytes.body = QByteArray("\x00\x01\x02", 3);
        bytes.contentType = "application/octet-stream";
        m_stub.on("GET", "/files/x", bytes);
        QCOMPARE(test::await(ApiService().downloadFile(endpoint, params)), bytes.body);
        QTEST(m_stub.lastRequest().rawTarget, "target");
    }

    void missingBaseUrlAndInsecureUrls()
    {
        // The loaded text has no base address, and it replaces the one that init() loaded.
        Environment::loadFromText("WEBSOCKET_URL=ws://x\n");
        // Has nothing loaded, so the service can't get an address from there either. It is
        // declared before the service that points to it and so outlives it.
        AppConfig empty;
        ApiService api(&empty);
        QVERIFY(!api.isConfigured());
        QCOMPARE(test::await(api.get("/a")).message, QStringLiteral("Error fetching data"));
        QCOMPARE(test::await(api.post("/a", Json::object())).message, QStringLiteral("Error posting data"));
        auto any = api.getAny("/a");
        QVERIFY(test::waitFor(any));
        QVERIFY(test::errorOf(any).startsWith(QLatin1String("Error fetching data from /a")));
        // The missing setting is named on the console for whoever runs the program, while the
        // callers above get the ordinary error texts.
        QVERIFY(g_lines.join('\n').contains(QLatin1String("API_BASE_URL")));

        // The address is complete, so the missing base address isn't what stops this call. It is
        // refused for using plain http to a host other than the local machine; the stub and raw
        // servers elsewhere in these tests are reached over http on loopback.
        ApiService plain;
        QCOMPARE(test::await(plain.get("http://example.com/x")).success, false);
        QVERIFY(m_stub.requests().isEmpty());
    }

    // Follows the configuration from its endpoint into the registry and on to a client that takes
    // its path from there.
    void configClients()
    {
        m_stub.serveAppConfig();
        const auto configs = test::await(ConfigApi().getAppConfigs());
        QVERIFY(configs.success);
        QVERIFY(configs.data->endpoints.count(QStringLiteral("labOrder")));
        QCOMPARE(m_stub.lastRequest().path, QStringLiteral("/user/app-config/v1/PROVIDER"));

        // Takes the place of the reply registered before it. The data is an object, but it doesn't
        // satisfy the reader, so the answer counts as unreadable.
        m_stub.on("GET", "/user/app-config/v1/PROVIDER", StubReply::envelope(R"({"thirdPartyKeys":{}})"));
        const auto unreadable = test::await(ConfigApi().getAppConfigs());
        QVERIFY(!unreadable.success);
        QCOMPARE(unreadable.message, QStringLiteral("Error fetching data"));

        AppConfig config;
        // The configuration calls above have been recorded by the stub and would spoil the check
        // that nothing is sent.
        m_stub.clearRequests();
        QVERIFY(!test::await(UpdaterApi(ApiService(), &config).checkForUpdate("1.0.0")).success);
        QVERIFY(m_stub.requests().isEmpty()); // no registry entry: nothing is sent
        // The registry is filled from the answer read at the start, after which the same update
        // check finds its path.
        config.loadFromDto(*configs.data);
        m_stub.on("GET", "/svc/release/updateCheck/windows",
                  StubReply::json(R"({"success":true,"message":"","data":{"latest_version":"1.1.0"}})"));
        // The version has a plus sign and a space on purpose. In a query a bare plus is commonly
        // read as a space, so it must go out as %2B, and the space as %20.
        const auto update = test::await(UpdaterApi(ApiService(), &config).checkForUpdate("1.0.0+beta 2"));
        QVERIFY(update.success);
        QCOMPARE(update.data->at("latest_version").get<std::string>(), std::string("1.1.0"));
        QCOMPARE(m_stub.lastRequest().rawTarget,
                 QByteArray("/svc/release/updateCheck/windows?currentVersion=1.0.0%2Bbeta%202"));
    }

    // The ids contain characters that would otherwise end the path segment or change its meaning.
    // The last column tells whether the request may be sent at all.
    void pathSegmentsAreEncoded_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("segment");
        QTest::addColumn<bool>("sent");
        QTest::newRow("slash") << "a/b"
                               << "a%2Fb" << true;
        QTest::newRow("query and fragment") << "x?y#z"
                                            << "x%3Fy%23z" << true;
        // Encoding isn't enough here: dots written as %2E mean the same as plain dots in a URL, so
        // the segment would still point one level up.
        QTest::newRow("dot dot") << ".."
                                 << "%2E%2E" << false;
        QTest::newRow("plain") << "L-1_2.3"
                               << "L-1_2.3" << true;
        QTest::newRow("space and percent") << "a b%"
                                           << "a%20b%25" << true;
    }
    void pathSegmentsAreEncoded()
    {
        QFETCH(QString, id);
        QTEST(pathSegment(id), "segment");
        m_stub.onPrefix("GET", "/orders/", [](const test::RecordedRequest &) { return StubReply::envelope("{}"); });
        QFETCH(bool, sent);
        // A dot segment is refused rather than folded into another path.
        QCOMPARE(test::await(ApiService().get("/orders/" + pathSegment(id))).success, sent);
        // A refused call must fail before it reaches the network, so the count is 0 and not merely
        // the answer unsuccessful.
        QCOMPARE(m_stub.requests().size(), sent ? 1 : 0);
        // The stub's path is the decoded form, so equality with the original id shows that the
        // server gets back just what was encoded: a%2Fb arrives as a/b within one segment.
        if (sent)
            QCOMPARE(m_stub.lastRequest().path, QStringLiteral("/orders/") + id);
    }
};

// Supplies the program's entry point. The generated file included after it is needed because the
// class with Q_OBJECT is defined in this source file and not in a header.
VELTO_TEST_GUILESS_MAIN(TestApiService)
#include "tst_api_service.moc"
