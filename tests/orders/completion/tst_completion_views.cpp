// The complete-service sheet on screen (offscreen): the form of two workflow types filled
// through its fields, the collection time through the date and time pickers, the
// messages after a submit, and the completion reaching the stub.

#include "fonts.h"
#include "order/lab_order_api.h"
#include "test_main.h"
#include "theme.h"

#include "../order_harness.h"
#include "../order_views.h"

#include <QDir>

#include <QSignalSpy>
#include <QtQml/QQmlExtensionPlugin>
#include <QtTest>
#include <string_view>

using namespace velto;
using Json = nlohmann::ordered_json;

namespace {
} // namespace

// Each test shows its own sheet in the inherited m_view and cleanup() closes it. The card test is
// the exception and opens a window of its own.
class TestCompletionViews : public QObject, protected test::ViewTestBase
{
    Q_OBJECT

    test::OrderHarness m_h;

    LabOrderItem orderOf(const QString &id, const QString &workflowType)
    {
        LabOrderItem order = *test::await(LabOrderApi().getLabOrder(test::kDemoLab, id)).data;
        order.workflowType = workflowType;
        return order;
    }
    // Each form field holds an input with the same object name, so the lookup starts at the field
    // and not at the window; otherwise it could find the input of another field.
    QQuickItem *input(const QString &fieldKey) const
    {
        return item(QStringLiteral("formFieldInput"), item(QStringLiteral("field:") + fieldKey));
    }
    // Returns the message shown under one field. An empty text means that none is shown, which is
    // what the tests compare with for a valid or optional field.
    QString message(const QString &fieldKey) const
    {
        return m_view.shownText(QStringLiteral("formFieldMessage"), item(QStringLiteral("field:") + fieldKey));
    }
    // The default size is a desktop width; the screenshots pass their own. Callers check the
    // result before they attach a spy to it.
    QObject *show(const LabOrderItem &order, int width = 560, int height = 900)
    {
        return test::showOrderSheet(m_view, "CompleteServiceBottomSheet", order, width, height);
    }
    // Registers the completion reply for one order and has to run before the sheet submits. The
    // reply repeats the order with the completed status, so that status seen later can only come
    // from the answer.
    void answerWith(const LabOrderItem &order, const QString &path)
    {
        Json answer = order.toJson();
        answer["status"] = "SERVICE_COMPLETED";
        m_h.stub.on("POST", path,
                    test::StubReply::envelope(QByteArray::fromStdString(answer.dump()), true,
                                              QStringLiteral("Service completed")));
    }

private slots:
    void initTestCase()
    {
        m_h.start();
        QVERIFY(loadApplicationFonts());
        // With no transition time a theme change takes effect at once, and a check or a grabbed
        // picture does not meet colours halfway.
        Theme::instance()->setTransitionDuration(0);
    }
    void cleanupTestCase() { m_h.finish(); }
    // Runs after each test, also after a failed or skipped one, so a sheet left open or the dark
    // theme of a screenshot does not reach the next test.
    void cleanup()
    {
        m_view.close();
        Theme::instance()->setTheme(Theme::Light);
    }

    // A sample: the messages of a blank submit, the fields typed, the collection time
    // picked (today at the time shown), and the body the stub receives.
    void sampleCollection()
    {
        // The type is written in lower case on purpose of the check below: the sample title and
        // button text must appear all the same.
        const LabOrderItem order = orderOf(QStringLiteral("ORD-2026-001044"), QStringLiteral("sample_based"));
        const QString path = QStringLiteral("/svc/labOrder/LAB-001/ORD-2026-001044/complete");
        answerWith(order, path);
        QObject *sheet = show(order);
        QVERIFY(sheet);
        // done is a signal of the QML sheet and has no C++ member to point to, so the spy takes it
        // by its text signature. A wrong signature gives an invalid spy, not a compile error.
        QSignalSpy done(sheet, SIGNAL(done(QVariant)));
        QCOMPARE(item(QStringLiteral("completeServiceHeader"))->property("title").toString(),
                 QString("Complete Sample Collection"));
        QCOMPARE(item(QStringLiteral("submitCompletion"))->property("text").toString(),
                 QString("Mark Sample Collected"));
        // A field of another type is present in the tree but hidden, so the check is on its
        // visibility and not on whether it is found.
        QVERIFY(!item(QStringLiteral("field:scanType"))->isVisible());
        QCOMPARE(item(QStringLiteral("collectionTimeText"))->property("text").toString(), QString("Tap to select"));

        click(item(QStringLiteral("submitCompletion")));
        QTRY_COMPARE(message(QStringLiteral("sampleId")), QString("Required"));
        QCOMPARE(message(QStringLiteral("sampleType")), QString("Required"));
        // The volume is optional: the same blank submit that marks the two required fields leaves
        // it without a message.
        QCOMPARE(message(QStringLiteral("sampleVolume")), QString());

        // The blanks around the value are typed on purpose; the body at the end must carry "S-1"
        // without them.
        typeInto(input(QStringLiteral("sampleId")), QStringLiteral(" S-1 "));
        QCOMPARE(message(QStringLiteral("sampleId")), QString()); // typing clears its message
        // Submitted again with one required field still empty. The sheet must refuse once more,
        // and the field filled in between must not get its message back.
        click(item(QStringLiteral("submitCompletion")));
        QTRY_COMPARE(message(QStringLiteral("sampleType")), QString("Required")); // shown again
        QCOMPARE(message(QStringLiteral("sampleId")), QString());
        typeInto(input(QStringLiteral("sampleType")), QStringLiteral("Blood"));

        // Today (the picker's last day), then the time wheels as they stand.
        click(item(QStringLiteral("collectionTime")));
        // The pickers are used as plain objects, through their opened and visible properties.
        // Waiting for opened keeps the click on OK from coming before the picker is up.
        QObject *datePicker = findNamed(m_view.window(), QStringLiteral("datePicker"));
        QTRY_VERIFY(datePicker->property("opened").toBool());
        click(item(QStringLiteral("datePickerOk")));
        QObject *timePicker = findNamed(m_view.window(), QStringLiteral("timePicker"));
        QTRY_VERIFY(timePicker->property("opened").toBool());
        // The wheels start at the time of day, so the expected value is read from them before OK
        // closes the picker. Index and value are the same: indexes 9 and 7 mean 09:07.
        const int hour = item(QStringLiteral("timePickerHours"))->property("currentIndex").toInt();
        const int minute = item(QStringLiteral("timePickerMinutes"))->property("currentIndex").toInt();
        click(item(QStringLiteral("timePickerOk")));
        QTRY_VERIFY(!timePicker->property("visible").toBool()); // closed: its overlay takes no clicks
        // Built without seconds, so the same value yields both the text on the sheet and the UTC
        // time in the body.
        const QDateTime chosen(QDate::currentDate(), QTime(hour, minute));
        QTRY_COMPARE(item(QStringLiteral("collectionTimeText"))->property("text").toString(),
                     chosen.toString(QStringLiteral("d/M/yyyy  HH:mm")));

        click(item(QStringLiteral("submitCompletion")));
        QTRY_COMPARE(done.size(), 1);
        // The expected time is the chosen one converted to UTC, so the check holds in whatever
        // time zone the test runs. The volume was left blank and must not appear.
        QCOMPARE(QString::fromUtf8(m_h.lastBodyTo(path)),
                 QStringLiteral(R"({"sampleId":"S-1","sampleType":"Blood","collectionTime":"%1"})")
                     .arg(chosen.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ"))));
        QCOMPARE(orders::fromVariant(done.first().first())->status, QString("SERVICE_COMPLETED"));
        // The card test posts to the same path, so the reply is taken away here and registered
        // again there.
        m_h.stub.remove("POST", path);
    }

    // Device readings: rows added and removed on screen, a row typed, and the readings sent.
    void deviceReadings()
    {
        const LabOrderItem order = orderOf(QStringLiteral("ORD-2026-001045"), QStringLiteral("DEVICE_BASED"));
        const QString path = QStringLiteral("/svc/labOrder/LAB-001/ORD-2026-001045/complete");
        answerWith(order, path);
        QObject *sheet = show(order);
        QVERIFY(sheet);
        QSignalSpy done(sheet, SIGNAL(done(QVariant)));
        QCOMPARE(item(QStringLiteral("completeServiceHeader"))->property("title").toString(), QString("Complete Test"));
        QVERIFY(!item(QStringLiteral("field:sampleId"))->isVisible());
        // Matches the controller's rule that one row must remain: the button is hidden instead of
        // being shown without effect.
        QVERIFY(!item(QStringLiteral("removeReading"))->isVisible()); // one row: nothing to remove

        click(item(QStringLiteral("addReading")));
        // Rows are named from zero, so the added one is reading:1. It appears after the click has
        // been handled, hence the wait.
        QTRY_VERIFY(item(QStringLiteral("reading:1")));
        QTRY_VERIFY(item(QStringLiteral("removeReading"), item(QStringLiteral("reading:1")))->isVisible());
        // Typed into the first row while the second still exists. Removing the second rebuilds the
        // list, and the text has to survive that.
        typeInto(item(QStringLiteral("formFieldInput"),
                      item(QStringLiteral("readingKey"), item(QStringLiteral("reading:0")))),
                 QStringLiteral("Pulse"));
        typeInto(item(QStringLiteral("formFieldInput"),
                      item(QStringLiteral("readingValue"), item(QStringLiteral("reading:0")))),
                 QStringLiteral("72 bpm"));
        click(item(QStringLiteral("removeReading"), item(QStringLiteral("reading:1"))));
        // Waits until the removed row is gone from the tree, so that the lookups after it meet the
        // rebuilt rows.
        QTRY_VERIFY(!item(QStringLiteral("reading:1")));
        // The row kept its text through the rebuild.
        QCOMPARE(item(QStringLiteral("readingKey"), item(QStringLiteral("reading:0")))->property("text").toString(),
                 QString("Pulse"));

        // This has to be the last text typed: the key press below goes to the window and reaches
        // the field that has the focus.
        typeInto(input(QStringLiteral("deviceId")), QStringLiteral("D-7"));
        QTest::keyClick(m_view.window(), Qt::Key_Return); // Enter in a one-line field submits
        QTRY_COMPARE(done.size(), 1);
        QCOMPARE(QString::fromUtf8(m_h.lastBodyTo(path)),
                 QString(R"({"deviceId":"D-7","deviceReadings":{"Pulse":"72 bpm"}})"));
        m_h.stub.remove("POST", path);
    }

    // The actions card's "Complete Service" opens the sheet in the window's dialog; the
    // completion closes it and hands the order to the card.
    void fromTheActionsCard()
    {
        LabOrderItem order = orderOf(QStringLiteral("ORD-2026-001044"), QStringLiteral("SAMPLE_BASED"));
        // The event is put into the local order, so the button on the card does not depend on what
        // the stub's order allows at the moment.
        LabOrderEvent complete;
        complete.event = QStringLiteral("COMPLETE_SERVICE");
        complete.label = QStringLiteral("Complete Service");
        complete.icon = QStringLiteral("check-square");
        complete.color = QStringLiteral("SUCCESS");
        complete.actionType = QStringLiteral("BOTTOM_SHEET");
        order.allowedEvents = QList<LabOrderEvent>{complete};
        const QString path = QStringLiteral("/svc/labOrder/LAB-001/ORD-2026-001044/complete");
        answerWith(order, path);
        // The card needs its own window because the sheet opens in a dialog of that window. The
        // helpers above look into m_view and cannot be used for it.
        test::ViewWindow card;
        QVERIFY(test::showOrderCard(
            card, "OrderActionsCard { objectName: 'actions'; width: parent.width; order: window.order }",
            orders::toVariant(order), 900, 760));
        QSignalSpy updated(card.item(QStringLiteral("actions")), SIGNAL(updated(QVariant)));
        QVERIFY(card.click(QStringLiteral("event:COMPLETE_SERVICE")));
        QTRY_VERIFY(card.shown(QStringLiteral("CompleteServiceBottomSheet")));
        QCOMPARE(card.item(QStringLiteral("completeServiceHeader"))->property("title").toString(),
                 QString("Complete Sample Collection"));
        // Does for the card's window what input() does for m_view. The result is null when the
        // field or its input is not found, which the loop checks before typing.
        const auto entry = [&](const char *key) {
            return qobject_cast<QQuickItem *>(
                findNamed(card.find(QStringLiteral("field:") + QLatin1String(key)), QStringLiteral("formFieldInput")));
        };
        for (const auto &[key, text] : {std::pair{"sampleId", "S-9"}, std::pair{"sampleType", "Urine"}}) {
            QQuickItem *input = entry(key);
            QVERIFY(input);
            QVERIFY(card.click(QStringLiteral("field:") + QLatin1String(key)));
            // The click may land on a part of the field outside its input, so the focus is also
            // set directly. Key presses sent before the focus has arrived would be lost, hence the
            // wait.
            QMetaObject::invokeMethod(input, "forceActiveFocus");
            QTRY_VERIFY(input->hasActiveFocus());
            for (const char c : std::string_view(text))
                QTest::keyClick(card.window(), c);
        }
        QVERIFY(card.click(QStringLiteral("submitCompletion")));
        QTRY_COMPARE(updated.size(), 1);
        // The card gets the order first; the dialog may take longer to go. The check is that the
        // sheet no longer exists, not merely that it is hidden.
        QTRY_VERIFY(!card.find(QStringLiteral("CompleteServiceBottomSheet")));
        // No collection time was picked, so its key is absent and not sent as null.
        QCOMPARE(QString::fromUtf8(m_h.lastBodyTo(path)), QString(R"({"sampleId":"S-9","sampleType":"Urine"})"));
        QCOMPARE(updated.first().first().value<LabOrderItem>().status, QString("SERVICE_COMPLETED"));
        m_h.stub.remove("POST", path);
    }

    // With VELTO_SCREENSHOT_DIR set (run under Xvfb): a sample and a scan at desktop width,
    // a procedure at phone width, light; the sample in dark.
    void screenshots()
    {
        const QString dir = qEnvironmentVariable("VELTO_SCREENSHOT_DIR");
        if (dir.isEmpty())
            QSKIP("VELTO_SCREENSHOT_DIR is not set");
        const struct
        {
            const char *file;
            const char *id;
            const char *type;
            int width;
            int height;
            bool dark;
        } shots[] = {{"order-complete-sample-light.png", "ORD-2026-001044", "SAMPLE_BASED", 600, 760, false},
                     {"order-complete-sample-dark.png", "ORD-2026-001044", "SAMPLE_BASED", 600, 760, true},
                     {"order-complete-imaging-light.png", "ORD-2026-001043", "IMAGING", 600, 620, false},
                     {"order-complete-device-light.png", "ORD-2026-001045", "DEVICE_BASED", 600, 700, false},
                     {"order-complete-procedure-phone.png", "ORD-2026-001045", "PROCEDURE", 390, 760, false}};
        for (const auto &shot : shots) {
            Theme::instance()->setTheme(shot.dark ? Theme::Dark : Theme::Light);
            QVERIFY(
                show(orderOf(QString::fromLatin1(shot.id), QString::fromLatin1(shot.type)), shot.width, shot.height));
            // Some types get one more click so that the picture shows more than the blank form: a
            // second reading row, the biopsy switch turned on, or the messages of a refused
            // submit.
            if (QString::fromLatin1(shot.type) == u"DEVICE_BASED")
                click(item(QStringLiteral("addReading")));
            if (QString::fromLatin1(shot.type) == u"PROCEDURE")
                click(item(QStringLiteral("biopsyTaken")));
            if (QString::fromLatin1(shot.type) == u"IMAGING")
                click(item(QStringLiteral("submitCompletion"))); // the messages
            // Gives the window time to draw what the click changed; the picture is taken from what
            // is on screen at that moment.
            QTest::qWait(200);
            QVERIFY(m_view.window()->grabWindow().save(QDir(dir).filePath(QString::fromLatin1(shot.file))));
        }
        // The date picker over the sample form.
        Theme::instance()->setTheme(Theme::Light);
        // Opened afresh, because the last picture of the table left a procedure sheet at phone
        // width in the view.
        QVERIFY(show(orderOf(QStringLiteral("ORD-2026-001044"), QStringLiteral("SAMPLE_BASED")), 600, 760));
        click(item(QStringLiteral("collectionTime")));
        QTRY_VERIFY(findNamed(m_view.window(), QStringLiteral("datePicker"))->property("opened").toBool());
        QTest::qWait(200);
        QVERIFY(
            m_view.window()->grabWindow().save(QDir(dir).filePath(QStringLiteral("order-complete-date-picker.png"))));
        click(item(QStringLiteral("datePickerOk")));
        QTRY_VERIFY(findNamed(m_view.window(), QStringLiteral("timePicker"))->property("opened").toBool());
        // The wheels are still moving when the picker reports that it is open, so a picture taken
        // earlier would show them between two values.
        QTest::qWait(1500); // the wheels turn to the time of day
        QVERIFY(
            m_view.window()->grabWindow().save(QDir(dir).filePath(QStringLiteral("order-complete-time-picker.png"))));
    }
};

// This test draws windows and uses the main for views, unlike the controller test, which runs
// without a GUI. The moc output is included after it because the class is declared here.
VELTO_TEST_MAIN(TestCompletionViews)
#include "tst_completion_views.moc"
