// The instructions, internal-note and dispute sheets on screen (offscreen): what they
// show, their messages after a press, and what reaches the stub.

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

using namespace velto;
using Json = nlohmann::ordered_json;

namespace {
// The order the sheets are opened with. Its id is also the last part of the note path below, so
// the two have to change together.
const QString kOrderInNoteViews = QStringLiteral("ORD-2026-001042");
// Made of the demo lab and the order above. A check that expects no request here would pass
// without proving anything if this path no longer matched the one the sheet posts to.
const QString kNoteInNoteViews = QStringLiteral("/svc/labOrder/internal-note/LAB-001/ORD-2026-001042");
const QString kTicketsInNoteViews = QStringLiteral("/svc/support/tickets");
} // namespace

// Opens the sheets as QML in a window and works them as a user would: text is typed into fields
// found by object name, buttons are clicked, and the outcome is read from the visible texts and
// the requests the stub recorded. An order comes from the stub through fetch() and may be changed
// locally before a sheet gets it. show() opens a sheet in m_view, while presentedSheetsFit() goes
// through a presenter in m_card. The stub session lasts for the whole class; the recorded
// requests, both windows and the theme are reset around each test.
class TestNoteViews : public QObject, protected test::ViewTestBase
{
    Q_OBJECT

    test::OrderHarness m_h;
    test::ViewWindow m_card;

    QObject *show(const QByteArray &sheet, const LabOrderItem &order, int width = 560, int height = 720)
    {
        return test::showOrderSheet(m_view, sheet, order, width, height);
    }
    // The answer's data is dereferenced straight away, so the id must be that of an order the stub
    // knows. The order is returned by value: a test can set fields on it while the stub's own
    // order stays as it was.
    LabOrderItem fetch(const QString &orderId)
    {
        return *test::await(LabOrderApi().getLabOrder(test::kDemoLab, orderId)).data;
    }

private slots:
    void initTestCase()
    {
        m_h.start();
        test::installDemoOrderTools(m_h.stub);
        QVERIFY(loadApplicationFonts());
        // With no transition time a theme switch is complete at once, so a picture taken right
        // after it does not catch colours halfway.
        Theme::instance()->setTransitionDuration(0);
    }
    void cleanupTestCase() { m_h.finish(); }
    // Runs before each test and each data row, so the checks for "no request" and for the last
    // body see nothing from an earlier one.
    void init() { m_h.stub.clearRequests(); }
    // Qt Test calls this after a failed check too, which matters for the theme: a test that fails
    // while Dark is set still leaves Light for the next.
    void cleanup()
    {
        m_view.close();
        m_card.close();
        Theme::instance()->setTheme(Theme::Light);
    }

    void instructions_data()
    {
        QTest::addColumn<QString>("instructions");
        QTest::addColumn<QString>("text"); // the text shown, "" when the empty line shows
        QTest::newRow("trimmed") << "\n  Fasting for 10 hours \n"
                                 << "Fasting for 10 hours";
        QTest::newRow("blank") << "   "
                               << "";
    }

    void instructions()
    {
        QFETCH(QString, instructions);
        QFETCH(QString, text);
        LabOrderItem order = fetch(kOrderInNoteViews);
        order.specialInstructions = instructions;
        QVERIFY(show("InstructionsBottomSheet", order));
        // One of the two lines has text and the other gives an empty string. The row "blank" holds
        // three spaces, which trim to nothing, so there the placeholder is the one expected.
        QCOMPARE(shownText(QStringLiteral("instructionsText")), text);
        QCOMPARE(shownText(QStringLiteral("instructionsEmpty")),
                 text.isEmpty() ? QString("No instructions available") : QString());
    }

    // The note opens ready to edit; cleared it cannot be saved; a new text is saved.
    void internalNote()
    {
        LabOrderItem order = fetch(kOrderInNoteViews);
        // Set on the local copy alone; the sheet takes its starting text from the order it is
        // given.
        order.internalNote = QStringLiteral("Call before 9");
        QObject *sheet = show("InternalNoteBottomSheet", order);
        QVERIFY(sheet);
        // The signal is named by string because the sheet is known here just as a QObject, with no
        // C++ class whose member could be pointed to.
        QSignalSpy done(sheet, SIGNAL(done(QVariant)));
        // The input's object name is the same in different form fields, so it is looked up inside
        // the named field. dispute() relies on this to tell its two inputs apart.
        QQuickItem *note = item(QStringLiteral("formFieldInput"), item(QStringLiteral("noteField")));
        QCOMPARE(note->property("text").toString(), QString("Call before 9"));

        typeInto(note, QStringLiteral("  "));
        click(item(QStringLiteral("saveNote")));
        QTRY_COMPARE(shownText(QStringLiteral("formFieldMessage"), item(QStringLiteral("noteField"))),
                     QString("Required"));
        // Checked after the message has appeared, when the press has been handled: a blank note is
        // stopped in the sheet and never posted.
        QVERIFY(m_h.stub.requestsTo(kNoteInNoteViews).isEmpty());
        // Takes the text through a valid value and back to a blank one before the second press.
        typeInto(note, QStringLiteral("L"));
        typeInto(note, QStringLiteral(" "));
        click(item(QStringLiteral("saveNote"))); // the message comes back after typing
        QTRY_COMPARE(shownText(QStringLiteral("formFieldMessage"), item(QStringLiteral("noteField"))),
                     QString("Required"));

        typeInto(note, QStringLiteral("Left arm "));
        click(item(QStringLiteral("saveNote")));
        // The note travels to the stub and back, so the signal arrives some time after the click.
        QTRY_COMPARE(done.size(), 1);
        // The trailing space typed above is gone from the body, and so are the earlier texts:
        // typing replaces what the field held.
        QCOMPARE(QString::fromUtf8(m_h.lastBodyTo(kNoteInNoteViews)), QString(R"({"note":"Left arm"})"));
        // The signal carries the whole order as a variant, already with the new note in it, so a
        // receiver can use it without fetching again.
        QCOMPARE(orders::fromVariant(done.first().first())->internalNote, QString("Left arm"));
    }

    // The messages after Submit (again after more typing), then the ticket's id.
    void dispute()
    {
        QObject *sheet = show("RaiseDisputeBottomSheet", fetch(kOrderInNoteViews));
        QVERIFY(sheet);
        QQuickItem *subject = item(QStringLiteral("formFieldInput"), item(QStringLiteral("disputeSubject")));
        QQuickItem *description = item(QStringLiteral("formFieldInput"), item(QStringLiteral("disputeDescription")));
        // Looks the field up again on every call, as QTRY_COMPARE evaluates the expression
        // repeatedly until it matches.
        const auto subjectMessage = [&] {
            return shownText(QStringLiteral("formFieldMessage"), item(QStringLiteral("disputeSubject")));
        };

        click(item(QStringLiteral("submitDispute")));
        QTRY_COMPARE(subjectMessage(), QString("Please enter a subject"));
        // Four characters, one short of the minimum, so the message changes from the one for an
        // empty subject to the one about length.
        typeInto(subject, QStringLiteral("Late"));
        click(item(QStringLiteral("submitDispute")));
        QTRY_COMPARE(subjectMessage(), QString("Subject must be at least 5 characters"));
        // The description has not been touched yet. One press checks both fields, so its message
        // stands beside the subject's and needs no wait of its own.
        QCOMPARE(shownText(QStringLiteral("formFieldMessage"), item(QStringLiteral("disputeDescription"))),
                 QString("Please enter a description"));
        QVERIFY(m_h.stub.requestsTo(kTicketsInNoteViews).isEmpty());

        // Both texts now pass: 11 characters against a minimum of 5, and 15 against a minimum of
        // 10.
        typeInto(subject, QStringLiteral("Late sample"));
        typeInto(description, QStringLiteral("Agent came late"));
        click(item(QStringLiteral("submitDispute")));
        QTRY_VERIFY(item(QStringLiteral("ticketId"))->isVisible());
        // The rest of the id is up to the stub, so the prefix is all that is compared.
        QVERIFY(shownText(QStringLiteral("ticketId")).startsWith(QStringLiteral("TCK-")));
        QCOMPARE(item(QStringLiteral("closeDispute"))->isVisible(), true);
        // Parsing and dumping again evens out whitespace, while the ordered JSON type keeps the
        // keys in the order they were sent, so that order is part of the comparison. The body has
        // three keys although the sheet was opened with an order.
        const Json sent = Json::parse(m_h.lastBodyTo(kTicketsInNoteViews).toStdString());
        QCOMPARE(QString::fromStdString(sent.dump()),
                 QString(R"({"subject":"Late sample","description":"Agent came late","channel":"Provider App"})"));
    }

    // Presented as the actions card presents them, the sheets fit the window: at 1000 by 520
    // the body scrolls and the footer's button stays inside the dialog and the window; on
    // a tall window the dialog is as tall as its sheet, with no room left over.
    void presentedSheetsFit_data()
    {
        QTest::addColumn<QByteArray>("sheet");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QSize>("size");
        // Three sizes by three sheets give nine rows. The first is wide but low, the second is
        // tall enough for the check on exact height, and the third is narrower than 600 and so
        // gets the other kind of frame.
        for (const QSize size : {QSize(1000, 520), QSize(1280, 800), QSize(500, 520)}) {
            const QByteArray at = QByteArray::number(size.width()) + "x" + QByteArray::number(size.height());
            QTest::addRow("dispute %s", at.constData())
                << QByteArray("RaiseDisputeBottomSheet") << "submitDispute" << size;
            QTest::addRow("note %s", at.constData()) << QByteArray("InternalNoteBottomSheet") << "saveNote" << size;
            QTest::addRow("collect payment %s", at.constData())
                << QByteArray("CollectPaymentBottomSheet") << "collectConfirm" << size;
        }
    }

    void presentedSheetsFit()
    {
        QFETCH(QByteArray, sheet);
        QFETCH(QString, button);
        QFETCH(QSize, size);

        // The sheet's type name is pasted into the QML text, and whichever it is gets the object
        // name 'sheet', so one lookup below serves all rows. orderData is declared with an empty
        // object so that the sheet's binding to it has something to read.
        QQuickWindow *window = test::showOrderCard(
            m_card,
            " property var orderData: ({})\n"
            " function present() { presenter.present(sheet, { heightFactor: 1 }, null) }\n"
            " SheetLayer { id: presenter; anchors.fill: parent }\n"
            " Component { id: sheet\n " +
                sheet + " { objectName: 'sheet'; order: window.order; orderData: window.orderData } }",
            orders::toVariant(fetch(kOrderInNoteViews)), size.width(), size.height());
        QVERIFY(window);
        QMetaObject::invokeMethod(window, "present");
        // The frame's name depends on the width: 500 gives presentSheet, 1000 and 1280 give
        // presentDialog. The 600 here has to agree with the width at which the presenter switches.
        const QString frameName = size.width() < 600 ? QStringLiteral("presentSheet") : QStringLiteral("presentDialog");
        // The frame may not exist yet on the first looks, hence the lookup inside the condition.
        // Waiting for "opened" keeps the measurements below from being taken while it is still
        // moving into place.
        QTRY_VERIFY(m_card.find(frameName) && m_card.find(frameName)->property("opened").toBool());
        QObject *frame = m_card.find(frameName);
        QQuickItem *content = m_card.item(QStringLiteral("sheet"));
        QQuickItem *pressable = m_card.item(button);
        QVERIFY(content && pressable);
        QTRY_VERIFY(pressable->isVisible() && pressable->height() > 0);

        // The frame is held as a plain QObject, so its rectangle is put together from properties.
        // The button is an item inside it and is mapped to the scene, because the comparisons need
        // both in window coordinates.
        const QRectF frameRect(frame->property("x").toReal(), frame->property("y").toReal(),
                               frame->property("width").toReal(), frame->property("height").toReal());
        const QRectF buttonRect = pressable->mapRectToScene(QRectF(0, 0, pressable->width(), pressable->height()));
        // The whole button must be inside: in a window 520 high, one that ends at 530 fails, and
        // the message gives its geometry.
        QVERIFY2(QRectF(0, 0, size.width(), size.height()).contains(buttonRect),
                 qPrintable(QStringLiteral("button %1,%2 %3x%4")
                                .arg(buttonRect.x())
                                .arg(buttonRect.y())
                                .arg(buttonRect.width())
                                .arg(buttonRect.height())));
        QVERIFY(frameRect.contains(buttonRect));
        // The host fits the sheet: on a tall window it gets the height it asks for, and
        // that is less than the window's.
        if (size.height() >= 800) {
            // Equal to the implicit height means neither squeezed nor stretched. Of the three
            // sizes only 1280 by 800 gets here, where the frame must also stay below 700.
            QCOMPARE(content->height(), content->implicitHeight());
            QVERIFY(frameRect.height() < size.height() - 100);
        }

        // One row is enough for the pictures, and they are taken after its checks have passed. The
        // theme is left on Dark for cleanup() to put back.
        if (size == QSize(1000, 520) && sheet == "RaiseDisputeBottomSheet" &&
            !qEnvironmentVariable("VELTO_SCREENSHOT_DIR").isEmpty()) {
            QVERIFY(m_card.save(QStringLiteral("sheet-1000x520-light")));
            Theme::instance()->setTheme(Theme::Dark);
            QVERIFY(m_card.save(QStringLiteral("sheet-1000x520-dark")));
        }
    }

    // With VELTO_SCREENSHOT_DIR set (run under Xvfb): the note and dispute sheets, and the
    // dispute's ticket.
    void screenshots()
    {
        const QString dir = qEnvironmentVariable("VELTO_SCREENSHOT_DIR");
        if (dir.isEmpty())
            QSKIP("VELTO_SCREENSHOT_DIR is not set");
        LabOrderItem order = fetch(kOrderInNoteViews);
        order.internalNote = QStringLiteral("Patient prefers the left arm; call before 9.");
        QVERIFY(show("InternalNoteBottomSheet", order, 560, 420));
        // Gives the sheet time to settle and be drawn before the window is grabbed.
        QTest::qWait(200);
        QVERIFY(m_view.window()->grabWindow().save(QDir(dir).filePath(QStringLiteral("order-note-sheet-light.png"))));
        Theme::instance()->setTheme(Theme::Dark);
        QVERIFY(show("RaiseDisputeBottomSheet", order, 560, 620));
        // Pressed with both fields empty so that the picture includes the validation messages.
        click(item(QStringLiteral("submitDispute")));
        QTest::qWait(200);
        QVERIFY(m_view.window()->grabWindow().save(QDir(dir).filePath(QStringLiteral("order-dispute-sheet-dark.png"))));
        Theme::instance()->setTheme(Theme::Light);
        QVERIFY(show("RaiseDisputeBottomSheet", order, 390, 640));
        typeInto(item(QStringLiteral("formFieldInput"), item(QStringLiteral("disputeSubject"))),
                 QStringLiteral("Late sample"));
        typeInto(item(QStringLiteral("formFieldInput"), item(QStringLiteral("disputeDescription"))),
                 QStringLiteral("Agent came late"));
        click(item(QStringLiteral("submitDispute")));
        // The ticket appears once the stub has answered; a picture taken earlier would still have
        // the form.
        QTRY_VERIFY(item(QStringLiteral("ticketId"))->isVisible());
        QTest::qWait(200);
        QVERIFY(
            m_view.window()->grabWindow().save(QDir(dir).filePath(QStringLiteral("order-dispute-ticket-phone.png"))));
    }
};

VELTO_TEST_MAIN(TestNoteViews)
#include "tst_note_views.moc"
