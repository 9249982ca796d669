// The complete-service sheet: its texts and fields per workflow type, the payload it
// builds from a form, its validation, and the completion sent to the stub.

#include "complete_service_controller.h"
#include "order/lab_order_api.h"
#include "test_main.h"
#include "widget_helper.h"

#include "../order_harness.h"

#include <QSignalSpy>
#include <QtTest>

using namespace velto;
using Json = nlohmann::ordered_json;

namespace {
// Both constants carry this order id: orderOf() loads the order and kComplete is where its
// completion is posted. Change them together, or the stub answers one order while the sheet works
// on another.
const QString kOrderInCompleteService = QStringLiteral("ORD-2026-001044");
const QString kComplete = QStringLiteral("/svc/labOrder/LAB-001/ORD-2026-001044/complete");

// Fills the typed texts and nothing else. The collection time, readings and biopsy flag keep their
// defaults, so a row that needs them sets them on the returned form.
CompletionForm formOf(const QVariantMap &texts)
{
    CompletionForm form;
    form.texts = texts;
    return form;
}
} // namespace

class TestCompleteService : public QObject
{
    Q_OBJECT

    test::OrderHarness m_h;

    // Loads the order from the stub and changes the type on this local copy, so one stub order
    // serves for every workflow type. The harness has to be running, as data is dereferenced at
    // once.
    LabOrderItem orderOf(const QString &workflowType)
    {
        LabOrderItem order = *test::await(LabOrderApi().getLabOrder(test::kDemoLab, kOrderInCompleteService)).data;
        order.workflowType = workflowType;
        return order;
    }

private slots:
    void initTestCase()
    {
        m_h.start();
        test::installDemoOrderTools(m_h.stub);
    }
    void cleanupTestCase() { m_h.finish(); }

    // The first column is the type as the order carries it, the second the field set it resolves
    // to. Case is ignored on the way: "imaging" becomes IMAGING and "Procedure" becomes PROCEDURE.
    void texts_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("fieldSet");
        QTest::addColumn<QString>("texts"); // title | subtitle | submit
        QTest::newRow("sample")
            << "SAMPLE_BASED"
            << "SAMPLE_BASED"
            << "Complete Sample Collection|Record the collected sample details.|Mark Sample Collected";
        QTest::newRow("imaging, lower case")
            << "imaging"
            << "IMAGING"
            << "Complete Scan|Record the scan reference and details.|Mark Scan Complete";
        QTest::newRow("device") << "DEVICE_BASED"
                                << "DEVICE_BASED"
                                << "Complete Test|Record device readings for this test.|Mark Test Complete";
        QTest::newRow("procedure") << "Procedure"
                                   << "PROCEDURE"
                                   << "Complete Procedure|Record the procedure outcome.|Mark Procedure Complete";
        // An unknown type borrows the sample fields but not the sample wording, so the texts have
        // to be chosen from the order's type and not from the resolved field set.
        QTest::newRow("unknown: the sample form")
            << "TELECONSULT"
            << "SAMPLE_BASED"
            << "Complete Service|Record service completion details.|Complete Service";
    }

    void texts()
    {
        QFETCH(QString, type);
        QFETCH(QString, fieldSet);
        QFETCH(QString, texts);
        CompleteServiceController sheet;
        sheet.setOrder(orderOf(type));
        QCOMPARE(sheet.fieldSet(), fieldSet);
        // Joined with '|', which none of the texts contains, so that one comparison covers all
        // three and a failure prints them together.
        QCOMPARE(sheet.headerTitle() + u'|' + sheet.headerSubtitle() + u'|' + sheet.submitLabel(), texts);
    }

    // The expected payloads are compared as text, so key order counts. It follows the order in
    // which buildPayload() inserts the fields, not the alphabet, and not the order in the form.
    void payload_data()
    {
        QTest::addColumn<QString>("fieldSet");
        QTest::addColumn<CompletionForm>("form");
        QTest::addColumn<QString>("payload");

        // Three rules in one row: " S-1 " is trimmed to "S-1", the volume of two blanks is left
        // out instead of being sent empty, and scanType is dropped because it belongs to another
        // field set.
        QTest::newRow("sample, required only")
            << "SAMPLE_BASED"
            << formOf({{"sampleId", " S-1 "}, {"sampleType", "Blood"}, {"sampleVolume", "  "}, {"scanType", "X"}})
            << R"({"sampleId":"S-1","sampleType":"Blood"})";
        CompletionForm timed = formOf({{"sampleId", "S-1"},
                                       {"sampleType", "Urine"},
                                       {"sampleVolume", "5ml"},
                                       {"sampleHandlingNotes", " Keep cold "}});
        // The offset is given in seconds: 19800 s is 5 h 30 min, so 09:07 local time becomes 03:37
        // UTC. A fixed offset makes the expected text independent of the machine's time zone.
        timed.collectionTime = QDateTime(QDate(2026, 12, 14), QTime(9, 7), QTimeZone(19800)); // 09:07 in India
        QTest::newRow("sample, every field, the time in UTC")
            << "SAMPLE_BASED" << timed
            << R"({"sampleId":"S-1","sampleType":"Urine","sampleVolume":"5ml","collectionTime":"2026-12-14T03:37:00.000Z","sampleHandlingNotes":"Keep cold"})";
        QTest::newRow("imaging") << "IMAGING"
                                 << formOf({{"scanReferenceId", "R-9"}, {"scanType", "MRI"}, {"scanRegion", "Knee"}})
                                 << R"({"scanReferenceId":"R-9","scanType":"MRI","scanRegion":"Knee"})";
        CompletionForm device = formOf({{"deviceId", "D-1"}, {"deviceModel", " "}});
        // SpO2 has a blank value and is dropped, and " BP " is trimmed. The second "Heart Rate"
        // overwrites 72 with 75 but keeps the place of the first, which is why it still stands
        // before BP in the expected text.
        device.readings = {{"Heart Rate", "72 bpm"}, {"SpO2", " "}, {" BP ", "120/80"}, {"Heart Rate", "75 bpm"}};
        QTest::newRow("device: readings merge, incomplete rows left out")
            << "DEVICE_BASED" << device
            << R"({"deviceId":"D-1","deviceReadings":{"Heart Rate":"75 bpm","BP":"120/80"}})";
        CompletionForm keyOnly = formOf({{"deviceId", "D-1"}, {"deviceModel", "Omron"}});
        // With no complete row left, the deviceReadings key itself is absent; an empty object
        // would fail this row.
        keyOnly.readings = {{"Heart Rate", ""}};
        QTest::newRow("device: a key without value sends no readings")
            << "DEVICE_BASED" << keyOnly << R"({"deviceId":"D-1","deviceModel":"Omron"})";
        // The flag is sent even when it is false, unlike blank texts, while the site typed before
        // is held back as long as the flag is off.
        CompletionForm biopsyOff = formOf({{"procedureNotes", "Done"}, {"biopsySite", "Left arm"}});
        QTest::newRow("procedure, biopsy off keeps the typed site back")
            << "PROCEDURE" << biopsyOff << R"({"procedureNotes":"Done","biopsyTaken":false})";
        // A copy that differs in the flag alone, so the site appearing in the payload can come
        // from nothing else.
        CompletionForm biopsyOn = biopsyOff;
        biopsyOn.biopsyTaken = true;
        QTest::newRow("procedure, biopsy on")
            << "PROCEDURE" << biopsyOn << R"({"procedureNotes":"Done","biopsyTaken":true,"biopsySite":"Left arm"})";
    }

    void payload()
    {
        QFETCH(QString, fieldSet);
        QFETCH(CompletionForm, form);
        QFETCH(QString, payload);
        QCOMPARE(QString::fromStdString(CompleteServiceController::buildPayload(fieldSet, form).dump()), payload);
    }

    // The sheet starts with one reading row and keeps at least one. Removing at one row is
    // ignored, not reported, which is why the size is checked again after the call.
    void readingRows()
    {
        CompleteServiceController sheet;
        sheet.setOrder(orderOf(QStringLiteral("DEVICE_BASED")));
        QCOMPARE(sheet.readings().size(), 1);
        QVERIFY(!sheet.canRemoveReading());
        sheet.removeReading(0); // the last row stays
        QCOMPARE(sheet.readings().size(), 1);
        sheet.addReading();
        QVERIFY(sheet.canRemoveReading());
        // The text goes into the second row before the first is removed. Finding "Pulse" in the
        // remaining row then proves that the row at the given index went and the other moved up.
        sheet.setReading(1, QStringLiteral("Pulse"), QStringLiteral("70"));
        sheet.removeReading(0);
        QCOMPARE(sheet.readings().size(), 1);
        QCOMPARE(sheet.readings().first().toMap().value(QStringLiteral("key")).toString(), QString("Pulse"));
    }

    void collectionTime()
    {
        CompleteServiceController sheet;
        QCOMPARE(sheet.collectionTimeText(), QString("Tap to select"));
        // The selectable range is two days with both ends included. The two dates are compared
        // with each other, so no fixed calendar day is needed here.
        QCOMPARE(CompleteServiceController::lastCollectionDate().addDays(-1),
                 CompleteServiceController::firstCollectionDate());
        // A fixed date gives a fixed text. Day and month are printed without a leading zero, hour
        // and minute with two digits: 5 March, 9 and 7 give "5/3/2025  09:07".
        sheet.setCollectionTime(QDate(2025, 3, 5), 9, 7);
        QCOMPARE(sheet.collectionTimeText(), QString("5/3/2025  09:07"));
        // Hours run from 0 to 23, so 24 makes the call invalid as a whole: the new date, the 6th,
        // is not taken over either.
        sheet.setCollectionTime(QDate(2025, 3, 6), 24, 0); // not a time: unchanged
        QCOMPARE(sheet.collectionTimeText(), QString("5/3/2025  09:07"));
    }

    // Each workflow type completes against the stub: what is validated, what is sent where,
    // and what comes back.
    void submit_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QVariantMap>("texts");
        // This column also decides the path through submit(): a key means the sheet must refuse,
        // an empty text means a request must go out with the given body.
        QTest::addColumn<QString>("errors"); // the keys that fail, "" when it goes out
        QTest::addColumn<QString>("body");

        QTest::newRow("sample, missing type") << "SAMPLE_BASED" << QVariantMap{{"sampleId", "S-1"}} << "sampleType"
                                              << "";
        // The remarks are trimmed like the other texts and follow the fields of the type in the
        // body.
        QTest::newRow("sample") << "SAMPLE_BASED"
                                << QVariantMap{{"sampleId", "S-1"}, {"sampleType", "Blood"}, {"remarks", "  Fasting  "}}
                                << ""
                                << R"({"sampleId":"S-1","sampleType":"Blood","remarks":"Fasting"})";
        QTest::newRow("imaging, blank remarks")
            << "IMAGING"
            << QVariantMap{{"scanReferenceId", "R"}, {"scanType", "CT"}, {"scanRegion", "Chest"}, {"remarks", "  "}}
            << ""
            << R"({"scanReferenceId":"R","scanType":"CT","scanRegion":"Chest"})";
        // Two blanks count as a missing value, so a required field cannot be satisfied with
        // spaces.
        QTest::newRow("device, blank id") << "DEVICE_BASED" << QVariantMap{{"deviceId", "  "}} << "deviceId"
                                          << "";
        QTest::newRow("device") << "DEVICE_BASED" << QVariantMap{{"deviceId", "D-7"}} << ""
                                << R"({"deviceId":"D-7"})";
        // The flag does not follow from the notes: they mention a biopsy, yet biopsyTaken stays
        // false until it is set.
        QTest::newRow("procedure") << "PROCEDURE" << QVariantMap{{"procedureNotes", "Biopsy of the left arm"}} << ""
                                   << R"({"procedureNotes":"Biopsy of the left arm","biopsyTaken":false})";
        QTest::newRow("unknown type sends what it shows")
            << "TELECONSULT" << QVariantMap{{"sampleId", "S-2"}, {"sampleType", "Swab"}, {"remarks", "ok"}} << ""
            << R"({"sampleId":"S-2","sampleType":"Swab","remarks":"ok"})";
    }

    // Runs one row from a filled sheet to the answer. A refused row ends after the error check;
    // the others go on through the single request, its body, the signal and the toast.
    void submit()
    {
        QFETCH(QString, type);
        QFETCH(QVariantMap, texts);
        QFETCH(QString, errors);
        QFETCH(QString, body);

        const LabOrderItem order = orderOf(type);
        // The reply is the order itself with a new status, so the sheet gets a complete order to
        // decode and the status shows that it came from the answer.
        Json answer = order.toJson();
        answer["status"] = "SERVICE_COMPLETED";
        m_h.stub.on("POST", kComplete,
                    test::StubReply::envelope(QByteArray::fromStdString(answer.dump()), true,
                                              QStringLiteral("Service completed")));
        // The rows share one stub. Without this the requests of earlier rows would count in the
        // checks for none and for exactly one below.
        m_h.stub.clearRequests();
        CompleteServiceController sheet;
        sheet.setOrder(order);
        for (auto it = texts.cbegin(); it != texts.cend(); ++it)
            sheet.setText(it.key(), it.value().toString());
        // Both spies are attached before submit(), so a signal sent during the call is counted as
        // well.
        QSignalSpy completed(&sheet, &CompleteServiceController::completed);
        QSignalSpy toasts(WidgetHelper::instance(), &WidgetHelper::toastRequested);

        QCOMPARE(sheet.submit(), errors.isEmpty());
        QCOMPARE(QStringList(sheet.errors().keys()).join(u','), errors);
        if (!errors.isEmpty()) {
            // The joined text is used as a key here, which works while a row expects a single
            // failing field. A row with two would need a loop over the keys.
            QCOMPARE(sheet.errors().value(errors).toString(), QString("Required"));
            QVERIFY(m_h.stub.requestsTo(kComplete).isEmpty());
            return;
        }
        // The answer is handled in the event loop, which does not run before QTRY_COMPARE. The
        // sheet is therefore still busy on these two lines, and the second submit() must return
        // false.
        QVERIFY(sheet.submitting());
        QVERIFY(!sheet.submit()); // no second request while one runs
        QTRY_COMPARE(completed.size(), 1);
        QCOMPARE(m_h.stub.requestsTo(kComplete).size(), 1);
        QCOMPARE(QString::fromUtf8(m_h.lastBodyTo(kComplete)), body);
        QCOMPARE(completed.first().first().value<LabOrderItem>().status, QString("SERVICE_COMPLETED"));
        QCOMPARE(toasts.last().at(0).toString(), QString("Service completed"));
        QVERIFY(!sheet.submitting());
    }

    // An envelope without success ends the request but not the sheet: the server's message becomes
    // an error toast, completed stays silent and the typed texts remain for another try.
    void submitRefused()
    {
        m_h.stub.on("POST", kComplete,
                    test::StubReply::envelope("null", false, QStringLiteral("Sample already logged")));
        CompleteServiceController sheet;
        sheet.setOrder(orderOf(QStringLiteral("SAMPLE_BASED")));
        sheet.setText(QStringLiteral("sampleId"), QStringLiteral("S"));
        sheet.setText(QStringLiteral("sampleType"), QStringLiteral("Blood"));
        QSignalSpy completed(&sheet, &CompleteServiceController::completed);
        QSignalSpy toasts(WidgetHelper::instance(), &WidgetHelper::toastRequested);
        QVERIFY(sheet.submit());
        // The toast is what a refusal produces, so the wait is on it. Waiting for completed would
        // run into the timeout; its count of zero is checked afterwards.
        QTRY_COMPARE(toasts.size(), 1);
        QCOMPARE(toasts.first().at(1).toString() + u':' + toasts.first().at(0).toString(),
                 QString("error:Sample already logged"));
        QCOMPARE(completed.size(), 0);
        QVERIFY(!sheet.submitting());
        QCOMPARE(sheet.texts().value(QStringLiteral("sampleId")).toString(), QString("S")); // the form stays
    }
};

// The class with Q_OBJECT is declared in this .cpp file, so the moc output has to be included
// after it; otherwise its meta-object code would be missing at link time.
VELTO_TEST_GUILESS_MAIN(TestCompleteService)
#include "tst_complete_service.moc"
