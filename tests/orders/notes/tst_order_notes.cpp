// The internal-note, instructions and dispute sheets against the demo orders and the
// support stub: what each validates, sends and shows.

#include "internal_note_controller.h"
#include "json_value.h"
#include "order/lab_order_api.h"
#include "raise_dispute_controller.h"
#include "test_main.h"
#include "widget_helper.h"

#include "../order_harness.h"

#include <QSignalSpy>
#include <QtTest>

using namespace velto;
using Json = nlohmann::ordered_json;

namespace {
// The id appears again at the end of the note path below; change both or neither.
const QString kOrderInOrderNotes = QStringLiteral("ORD-2026-001042");
// Used to register a refusal and to read what was sent, so it must be exactly the path the
// controller posts to.
const QString kNote = QStringLiteral("/svc/labOrder/internal-note/LAB-001/ORD-2026-001042");
const QString kTickets = QStringLiteral("/svc/support/tickets");
} // namespace

// Drives the sheets' controllers directly, without QML. A submit has two stages: the call itself
// validates and returns false with an error text and no request, or returns true with the request
// under way; the outcome then arrives through the event loop as a signal, a changed state or a
// toast. Tests therefore create their spies before the submit they watch and wait with QTRY macros
// afterwards. Instructions, validation and the ticket body are plain computations that need no
// stub. The stub and the toast source are shared by all tests, so replies replaced in one are put
// back at its end.
class TestOrderNotes : public QObject
{
    Q_OBJECT

    test::OrderHarness m_h;

    // Dereferences the answer's data directly, so it is for ids among the demo orders. Callers get
    // a copy of their own to change.
    LabOrderItem fetch(const QString &orderId)
    {
        return *test::await(LabOrderApi().getLabOrder(test::kDemoLab, orderId)).data;
    }

private slots:
    void initTestCase()
    {
        m_h.start();
        test::installDemoOrderTools(m_h.stub);
    }
    void cleanupTestCase() { m_h.finish(); }
    // Without this, a check that nothing was posted could fail on a request left by an earlier
    // test, since the stub lives as long as the class.
    void init() { m_h.stub.clearRequests(); }

    void internalNote()
    {
        LabOrderItem order = fetch(kOrderInOrderNotes);
        order.internalNote = QStringLiteral("Call before 9");
        InternalNoteController sheet;
        sheet.setOrder(order);
        QCOMPARE(sheet.note(), QString("Call before 9")); // ready to edit
        QSignalSpy saved(&sheet, &InternalNoteController::saved);
        // The helper is a single shared object. The spy counts from here on, so toasts raised by
        // earlier tests do not disturb it.
        QSignalSpy toasts(WidgetHelper::instance(), &WidgetHelper::toastRequested);

        sheet.setNote(QStringLiteral("   "));
        // Refused on the spot: three spaces trim to nothing, so the error is there as soon as the
        // call returns and there is no answer to wait for.
        QVERIFY(!sheet.submit());
        QCOMPARE(sheet.error(), QString("Required")); // a note cannot be cleared here
        QVERIFY(m_h.stub.requestsTo(kNote).isEmpty());

        sheet.setNote(QStringLiteral("  Patient prefers the left arm \n"));
        QVERIFY(sheet.submit());
        QVERIFY(sheet.error().isEmpty());
        // Can be checked right after the call because the answer is not handled until the event
        // loop runs, which first happens in the wait below.
        QVERIFY(sheet.saving());
        QTRY_COMPARE(saved.size(), 1);
        // Leading spaces, the trailing space and the line break are all trimmed before sending.
        QCOMPARE(m_h.lastBodyTo(kNote), QByteArray(R"({"note":"Patient prefers the left arm"})"));
        // The note is optional in the order. An absent one becomes an empty string here and fails
        // the comparison instead of throwing.
        QCOMPARE(saved.first().first().value<LabOrderItem>().internalNote.value_or(QString()),
                 QString("Patient prefers the left arm"));
        // Argument 0 of the signal is the text and argument 1 the kind. Joined as "kind:text",
        // both are covered by one comparison.
        QCOMPARE(toasts.last().at(1).toString() + u':' + toasts.last().at(0).toString(), QString("success:Note saved"));
        QVERIFY(!sheet.saving());
    }

    void internalNoteRefused()
    {
        // An envelope marked as not successful, with no data and a message: the server got the
        // note but declines it.
        m_h.stub.on("POST", kNote, test::StubReply::envelope("null", false, QStringLiteral("Notes are locked")));
        InternalNoteController sheet;
        sheet.setOrder(fetch(kOrderInOrderNotes));
        sheet.setNote(QStringLiteral("Second visit"));
        QSignalSpy saved(&sheet, &InternalNoteController::saved);
        QSignalSpy toasts(WidgetHelper::instance(), &WidgetHelper::toastRequested);
        // Still true, because the return value tells that the text was valid and the request went
        // out, not that the note was saved.
        QVERIFY(sheet.submit());
        // With a refusal there is no saved signal to wait for, so the toast marks the end of the
        // request. It shows the server's own message.
        QTRY_COMPARE(toasts.size(), 1);
        QCOMPARE(toasts.first().at(1).toString() + u':' + toasts.first().at(0).toString(),
                 QString("error:Notes are locked"));
        QCOMPARE(saved.size(), 0);
        // The typed text survives the refusal, so the user can submit it again.
        QCOMPARE(sheet.note(), QString("Second visit"));
        // Takes the refusal off the shared stub again.
        m_h.stub.remove("POST", kNote);
    }

    void instructions_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("shown"); // "" when the empty text shows
        QTest::newRow("blank") << "  \n "
                               << "";
        QTest::newRow("absent") << ""
                                << "";
        QTest::newRow("trimmed") << "\n\nRing the bell twice\n  "
                                 << "Ring the bell twice";
    }

    void instructions()
    {
        QFETCH(QString, given);
        QFETCH(QString, shown);
        InstructionsSheetController sheet;
        sheet.setInstructions(given);
        QCOMPARE(sheet.isEmpty(), shown.isEmpty());
        // For blank input the text stays empty; the placeholder is kept apart in emptyText() and
        // is not returned here.
        QCOMPARE(sheet.text(), shown);
        QCOMPARE(InstructionsSheetController::emptyText(), QString("No instructions available"));
    }

    // An empty expected error means the value is accepted. Lengths count after trimming: "  Late
    // " is 8 characters but counts as 4, and " too short " is 11 but counts as 9, so each is one
    // below its minimum. "Late!" with 5 and the ten digits with 10 show that the minimum itself is
    // enough. Input that trims to nothing gets the "Please enter" message instead of the one about
    // length.
    void validation_data()
    {
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("subjectError");
        QTest::addColumn<QString>("descriptionError");
        QTest::newRow("empty") << "  "
                               << ""
                               << "Please enter a subject"
                               << "Please enter a description";
        QTest::newRow("short") << "  Late  "
                               << " too short "
                               << "Subject must be at least 5 characters"
                               << "Description must be at least 10 characters";
        QTest::newRow("just long enough") << "Late!"
                                          << "  0123456789  "
                                          << ""
                                          << "";
    }

    void validation()
    {
        QFETCH(QString, subject);
        QFETCH(QString, description);
        QFETCH(QString, subjectError);
        QFETCH(QString, descriptionError);
        QCOMPARE(RaiseDisputeController::validateSubject(subject), subjectError);
        QCOMPARE(RaiseDisputeController::validateDescription(description), descriptionError);
    }

    void ticketBody_data()
    {
        QTest::addColumn<QString>("payload"); // "" for none
        QTest::addColumn<QString>("body");
        QTest::newRow("from an event") << ""
                                       << R"({"subject":"S","description":"D","channel":"Provider App"})";
        QTest::newRow("with the tool's payload")
            << R"({"orderId":"O-1","labId":"L"})"
            << R"({"subject":"S","description":"D","channel":"Provider App","orderId":"O-1","labId":"L"})";
        // A key that is already there keeps its place and takes the payload's value, so "Desk"
        // stays third; a new key such as priority goes to the end.
        QTest::newRow("the payload's channel replaces")
            << R"({"channel":"Desk","priority":"High"})"
            << R"({"subject":"S","description":"D","channel":"Desk","priority":"High"})";
    }

    void ticketBody()
    {
        QFETCH(QString, payload);
        QFETCH(QString, body);
        // Lives in the test function because the body builder takes a pointer to it. "No payload"
        // is passed as a null pointer, not as an empty object.
        const Json p = payload.isEmpty() ? Json() : Json::parse(payload.toStdString());
        QCOMPARE(QString::fromStdString(RaiseDisputeController::ticketBody(QStringLiteral(" S "), QStringLiteral("D "),
                                                                           payload.isEmpty() ? nullptr : &p)
                                            .dump()),
                 body);
    }

    void raiseDispute()
    {
        RaiseDisputeController sheet;
        // The nested braces become a JSON object because every inner list is a pair that starts
        // with a string. Its keys turn up after channel in the body checked at the end.
        sheet.setPayload(QVariant::fromValue(JsonObject(Json{{"orderId", "ORD-2026-001042"}, {"labId", "LAB-001"}})));
        QCOMPARE(sheet.title(), QString("Raise Dispute"));
        // Three characters, below the minimum of 5. The payload does not exempt the form from
        // validation.
        sheet.setSubject(QStringLiteral("abc"));
        QVERIFY(!sheet.submit());
        QCOMPARE(sheet.subjectError(), QString("Subject must be at least 5 characters"));
        QVERIFY(m_h.stub.requestsTo(kTickets).isEmpty());

        sheet.setSubject(QStringLiteral("Wrong amount charged"));
        sheet.setDescription(QStringLiteral("The patient was charged twice for the visit."));
        QSignalSpy toasts(WidgetHelper::instance(), &WidgetHelper::toastRequested);
        QVERIFY(sheet.submit());
        QVERIFY(sheet.submitting());
        // The state flips when the stub's answer has been handled; the ticket id and the new title
        // are read after that.
        QTRY_VERIFY(sheet.submitted());
        QVERIFY(!sheet.submitting());
        QVERIFY(sheet.ticketId().startsWith(QLatin1String("TCK-")));
        QCOMPARE(sheet.title(), QString("Dispute Submitted"));
        QVERIFY(toasts.isEmpty()); // no snack bar on success
        // The raw body is compared, not a parsed one, so key order and the lack of whitespace
        // count as well.
        QCOMPARE(
            QString::fromUtf8(m_h.lastBodyTo(kTickets)),
            QString(
                R"({"subject":"Wrong amount charged","description":"The patient was charged twice for the visit.","channel":"Provider App","orderId":"ORD-2026-001042","labId":"LAB-001"})"));
    }

    void disputeAnswers_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("ticketId"); // "" when it failed
        // A 2xx answer without an id still counts as submitted. "N/A" stands in for the id, and
        // the ticketNumber in the answer is not used instead.
        QTest::newRow("no id") << 200 << R"({"ticketNumber":"77","status":"Open"})"
                               << "N/A";
        QTest::newRow("server error") << 500 << R"({"error":"down"})"
                                      << "";
        QTest::newRow("unreadable") << 200 << "<html>"
                                    << "";
        // The status alone does not decide: success set to false makes a 200 a failure. The toast
        // is the same fixed text for all failing rows, so "Disputes are closed" is not what the
        // user sees, unlike the refused note above.
        QTest::newRow("refused in a 2xx answer") << 200 << R"({"success":false,"message":"Disputes are closed"})"
                                                 << "";
    }

    void disputeAnswers()
    {
        QFETCH(int, status);
        QFETCH(QString, answer);
        QFETCH(QString, ticketId);
        // Kept so that the demo reply can be put back after the row; the rows and the other tests
        // share one stub.
        const test::StubHandler demo = m_h.stub.handler("POST", kTickets);
        m_h.stub.on("POST", kTickets, test::StubReply::json(answer.toUtf8(), status));
        RaiseDisputeController sheet;
        sheet.setSubject(QStringLiteral("Report missing"));
        sheet.setDescription(QStringLiteral("No report after three days."));
        QSignalSpy toasts(WidgetHelper::instance(), &WidgetHelper::toastRequested);
        QSignalSpy state(&sheet, &RaiseDisputeController::stateChanged);
        QVERIFY(sheet.submit());
        // Waits on submitting() because it ends with either outcome, while submitted() is false
        // both before the answer and after a failure.
        QTRY_VERIFY(!sheet.submitting());
        QCOMPARE(sheet.submitted(), !ticketId.isEmpty());
        if (ticketId.isEmpty()) {
            QCOMPARE(toasts.size(), 1);
            QCOMPARE(toasts.first().at(0).toString(), QString("Failed to raise ticket"));
            QCOMPARE(sheet.subject(), QString("Report missing")); // kept for another try
        } else {
            QCOMPARE(sheet.ticketId(), ticketId);
        }
        m_h.stub.on("POST", kTickets, demo);
    }
};

// No window or QML is used here, so a main without a GUI is enough.
VELTO_TEST_GUILESS_MAIN(TestOrderNotes)
#include "tst_order_notes.moc"
