/*
 * Runs actions against a stub backend and checks what the user is asked, what is sent, which toast
 * appears and which outcome is reported. A row of outcomes_data() sets the stub's reply and the
 * queued answers; outcomes() then builds the action with postAction(), starts it and compares the
 * callback, the signals and the recorded request. The stub and the prompter are shared, so init()
 * empties both before each case and each test removes its route at the end. The last test destroys
 * the runner's owner during a call.
 */
#include "action_runner.h"
#include "test_main.h"

#include "api_service.h"
#include "environment.h"
#include "preferences.h"
#include "prompter.h"
#include "widget_helper.h"

#include "async_wait.h"
#include "stub_backend.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <nlohmann/json.hpp>

#include <memory>

using namespace velto;
using velto::test::StubBackend;
using velto::test::StubReply;

namespace {

// Answers the runner's questions from queues and records them.
class QueuedPrompter : public Prompter
{
public:
    // An empty optional stands for a dismissed question, apart from a plain yes or no.
    QList<std::optional<bool>> confirmAnswers;
    QList<std::optional<QString>> textAnswers;
    // Both kinds of question go into one list, so it also shows the order in which they were
    // asked.
    QStringList asked;

    // The future is ready when it is returned, so no case waits for a user. With an empty queue
    // the question counts as dismissed.
    QFuture<std::optional<bool>> confirm(const QString &title, const QString &message) override
    {
        asked << QStringLiteral("confirm: ") + title + QStringLiteral(" | ") + message;
        return QtFuture::makeReadyFuture(confirmAnswers.isEmpty() ? std::optional<bool>() : confirmAnswers.takeFirst());
    }
    // Works as confirm() does, with an empty optional for a cancelled entry, which differs from an
    // entered empty text.
    QFuture<std::optional<QString>> askText(const QString &title, const QString &hint) override
    {
        asked << QStringLiteral("text: ") + title + QStringLiteral(" | ") + hint;
        return QtFuture::makeReadyFuture(textAnswers.isEmpty() ? std::optional<QString>() : textAnswers.takeFirst());
    }
};

// Forgiving about absent members: no "success" reads as false and no "message" as empty. The body
// must be an object, since value() throws on other JSON types.
ActionAnswer readAnswer(const Json &body)
{
    ActionAnswer answer;
    answer.success = body.value("success", false);
    answer.message = QString::fromStdString(body.value("message", std::string()));
    // Data that is absent or not a string leaves the answer's data as it was constructed.
    if (body.contains("data") && body["data"].is_string())
        answer.data = QString::fromStdString(body["data"].get<std::string>());
    return answer;
}

// The action every case runs: POST /act with the remarks, when given, as its body, read as
// an envelope (a refusal answers "success": false), or through the raw verb, whose failure
// throws as a client's failed request does.
Action postAction(bool raw = false)
{
    Action action;
    // The flag is captured by value because the call is made after postAction() has returned.
    action.call = [raw](const std::optional<QString> &remarks) {
        // Starts as an empty object so that a call without remarks sends "{}"; a
        // default-constructed Json would be sent as "null".
        Json body = Json::object();
        if (remarks)
            body["remarks"] = remarks->toStdString();
        // With this verb an error status becomes a failed future, which is how the "down" rows get
        // their exception.
        if (raw)
            return ApiService().postAny<ActionAnswer>(QStringLiteral("/act"), body, &readAnswer);
        // A refusal passes through here as an ordinary answer with success false, and its message
        // and data are kept.
        return ApiService().post(QStringLiteral("/act"), body).then([](const ApiResponse<Json> &reply) {
            ActionAnswer answer;
            answer.success = reply.success;
            answer.message = reply.message;
            if (reply.data && reply.data->is_string())
                answer.data = QString::fromStdString(reply.data->get<std::string>());
            return answer;
        });
    };
    return action;
}

} // namespace

class TstActionRunner : public QObject
{
    Q_OBJECT
    StubBackend m_stub;
    QTemporaryDir m_dir;
    // Registered by address in initTestCase(), so this object has to stay in place; init() assigns
    // a new value to it rather than replacing it.
    QueuedPrompter m_prompter;

private slots:
    void initTestCase()
    {
        // The stub must be running before the environment is loaded, because its base URL goes
        // into the settings text.
        QVERIFY(m_stub.start());
        Preferences::setStorePath(m_dir.filePath(QStringLiteral("prefs.ini")));
        Environment::loadFromText("API_BASE_URL=" + m_stub.baseUrl().toUtf8() + "\n");
        Prompter::setInstance(&m_prompter);
    }
    // Takes the pointer back before the prompter is destroyed with the test object.
    void cleanupTestCase() { Prompter::setInstance(nullptr); }
    void init()
    {
        m_stub.clearRequests();
        // Also drops answers that were queued but not taken, such as the remarks answer of a run
        // that was declined at the first question.
        m_prompter = QueuedPrompter();
    }

    void outcomes_data()
    {
        QTest::addColumn<bool>("confirmation");
        QTest::addColumn<QVariant>("confirmAnswer"); // null: dismissed
        QTest::addColumn<bool>("remarks");
        QTest::addColumn<QVariant>("remarksAnswer"); // null: cancelled
        QTest::addColumn<QString>("backend");        // "done", "refused", "down"
        QTest::addColumn<QString>("successText");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<QString>("body");  // "" when nothing is sent
        QTest::addColumn<QString>("toast"); // "kind: text" or "kind: text…" for a prefix
        QTest::addColumn<ActionRunner::Outcome>("outcome");
        QTest::addColumn<QVariant>("data");

        const QVariant none;
        const QStringList both{QStringLiteral("confirm: Sure? | Really?"), QStringLiteral("text: Why | Add a reason")};
        // Remarks are wanted here too, but only the first question is expected: a no ends the run
        // before the second.
        QTest::newRow("declined") << true << QVariant(false) << true << none << "done"
                                  << "" << QStringList{both.first()} << ""
                                  << "" << ActionRunner::Declined << none;
        // Closing the confirmation without an answer gives the same outcome as answering no.
        QTest::newRow("confirmation dismissed") << true << none << false << none << "done"
                                                << "" << QStringList{both.first()} << ""
                                                << "" << ActionRunner::Declined << none;
        // Confirmed, then stopped at the remarks: both questions were asked, and still nothing is
        // sent.
        QTest::newRow("remarks cancelled") << true << QVariant(true) << true << none << "done"
                                           << "" << both << ""
                                           << "" << ActionRunner::Cancelled << none;
        // A success text is set so that the row can show that it isn't used: the toast carries the
        // backend's message, and the data of the refusal is still handed on.
        QTest::newRow("refused") << false << none << false << none << "refused"
                                 << "Sent" << QStringList{} << "{}"
                                 << "error: Not now" << ActionRunner::Refused << QVariant("kept");
        // The ellipsis makes this a prefix check, so the details that follow in the error text are
        // left open.
        QTest::newRow("failed") << false << none << false << none << "down"
                                << "" << QStringList{} << "{}"
                                << "error: Error: Error posting data to /act…" << ActionRunner::Failed << none;
        // No success text is given, so the toast falls back on the backend's "Done". The late
        // remark must appear in the sent body.
        QTest::newRow("succeeded after both questions")
            << true << QVariant(true) << true << QVariant("late") << "done"
            << "" << both << R"({"remarks":"late"})"
            << "success: Done" << ActionRunner::Succeeded << QVariant("result");
        // The action's own "Sent" takes the place of the backend's "Done".
        QTest::newRow("succeeded with its own text")
            << false << none << false << none << "done"
            << "Sent" << QStringList{} << "{}"
            << "success: Sent" << ActionRunner::Succeeded << QVariant("result");
    }
    void outcomes()
    {
        QFETCH(bool, confirmation);
        QFETCH(QVariant, confirmAnswer);
        QFETCH(bool, remarks);
        QFETCH(QVariant, remarksAnswer);
        QFETCH(QString, backend);
        QFETCH(QString, successText);
        QFETCH(QStringList, asked);
        QFETCH(QString, body);
        QFETCH(QString, toast);
        QFETCH(ActionRunner::Outcome, outcome);
        QFETCH(QVariant, data);

        if (backend == u"done")
            m_stub.on("POST", "/act", StubReply::json(R"({"success":true,"message":"Done","data":"result"})"));
        else if (backend == u"refused")
            m_stub.on("POST", "/act", StubReply::json(R"({"success":false,"message":"Not now","data":"kept"})"));
        else
            m_stub.on("POST", "/act", StubReply::json("{}", 500));
        // An answer is queued even for rows that ask nothing; it then stays unused. A null variant
        // becomes an empty optional, while QVariant(false) becomes a real no.
        m_prompter.confirmAnswers << (confirmAnswer.isNull() ? std::optional<bool>() : confirmAnswer.toBool());
        m_prompter.textAnswers << (remarksAnswer.isNull() ? std::optional<QString>() : remarksAnswer.toString());

        Action action = postAction(backend == u"down");
        if (confirmation)
            action.confirmation = ActionPrompt{QStringLiteral("Sure?"), QStringLiteral("Really?")};
        if (remarks)
            action.remarks = ActionPrompt{QStringLiteral("Why"), QStringLiteral("Add a reason")};
        action.successText = successText;

        ActionRunner runner;
        // The spies are in place before run(), because a run that ends at a question needs no
        // network and may finish early.
        QSignalSpy toasts(WidgetHelper::instance(), &WidgetHelper::toastRequested);
        QSignalSpy busy(&runner, &ActionRunner::busyChanged);
        QSignalSpy finished(&runner, &ActionRunner::finished);
        // A list and not a single value, so that a callback called twice would be noticed.
        QList<ActionRunner::Outcome> told;
        ActionAnswer answer;
        // run() says whether the run was started, not how it ended, so it is true even for the
        // rows that are then declined.
        QVERIFY(runner.run(QStringLiteral("act"), action, [&](ActionRunner::Outcome o, const ActionAnswer &a) {
            told << o;
            answer = a;
            // An empty body marks a row that stops before sending, and such a run isn't busy at
            // any point. For the others the key is released only after the callback.
            QVERIFY(runner.isBusy(QStringLiteral("act")) == !body.isEmpty()); // still busy while told
        }));
        if (!body.isEmpty()) {
            QVERIFY(runner.isBusy(QStringLiteral("act")));
            // The same key is not started twice; another one may run beside it.
            QVERIFY(!runner.run(QStringLiteral("act"), postAction()));
        }
        QTRY_COMPARE(finished.size(), 1);

        QCOMPARE(m_prompter.asked, asked);
        const auto sent = m_stub.requestsTo(QStringLiteral("/act"));
        // Still one request, which also proves that the second run() with the same key sent
        // nothing.
        QCOMPARE(sent.size(), body.isEmpty() ? 0 : 1);
        if (!body.isEmpty())
            QCOMPARE(QString::fromUtf8(sent.first().body), body);
        if (toast.isEmpty()) {
            QCOMPARE(toasts.size(), 0);
        } else {
            // The toast signal carries the text first and the kind second; they are joined the
            // other way round to match the column, as in "success: Done".
            QCOMPARE(toasts.size(), 1);
            const QString shown = toasts.first().at(1).toString() + QStringLiteral(": ") +
                                  toasts.first().at(0).toString();
            if (toast.endsWith(u'…'))
                QVERIFY2(shown.startsWith(toast.chopped(1)), qPrintable(shown));
            else
                QCOMPARE(shown, toast);
        }
        QCOMPARE(told, QList<ActionRunner::Outcome>{outcome});
        QCOMPARE(finished.first().at(1).value<ActionRunner::Outcome>(), outcome);
        QCOMPARE(answer.data, data);
        // A sent action changes the busy state twice, on and off. One that stops at a question
        // does not change it.
        QCOMPARE(busy.size(), body.isEmpty() ? 0 : 2);
        QVERIFY(!runner.isBusy(QStringLiteral("act")));
        m_stub.remove("POST", "/act");
    }

    // The controller goes while its call runs: the answer shows nothing and tells no one.
    void ownerGone()
    {
        StubReply slow = StubReply::json(R"({"success":true,"message":"Done"})");
        // The delay leaves time to destroy the owner between the arrival of the request and its
        // reply.
        slow.delayMs = 300;
        m_stub.on("POST", "/act", slow);
        auto controller = std::make_unique<QObject>();
        // The runner is a child of the controller, so resetting the controller deletes it too.
        auto *runner = new ActionRunner(controller.get());
        QSignalSpy toasts(WidgetHelper::instance(), &WidgetHelper::toastRequested);
        bool told = false;
        QVERIFY(runner->run(QStringLiteral("act"), postAction(),
                            [&told](ActionRunner::Outcome, const ActionAnswer &) { told = true; }));
        // Waits until the request has arrived, so that the owner goes during the call and not
        // before it was sent.
        QTRY_COMPARE(m_stub.requestsTo(QStringLiteral("/act")).size(), 1);
        controller.reset();
        // Waits for the late reply to be delivered; without this the checks below would pass just
        // because nothing had come yet.
        QVERIFY(test::lateAnswersDelivered(m_stub, &ApiService::network(), QStringLiteral("/act")));
        QVERIFY(!told);
        QCOMPARE(toasts.size(), 0);
        m_stub.remove("POST", "/act");
    }
};

VELTO_TEST_MAIN(TstActionRunner)
#include "tst_action_runner.moc"
