// The sheet frame and the confirmation dialog from the keyboard alone: each takes the
// focus when it opens, Enter presses the focused button or the default one, Esc closes,
// and the focus goes back to where it was; the mouse wheel scrolls an open sheet or dialog,
// not the page behind it.

#include "fonts.h"
#include "preferences.h"
#include "test_main.h"
#include "theme.h"
#include "view_window.h"

#include <QQmlProperty>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

using namespace velto;

namespace {
// Two buttons that open a sheet and ask a question; the sheet has a field, a footer
// button of its own and counts its default action.
const QByteArray kWindow = R"(
    property int accepts: 0
    property int otherPresses: 0
    property int completions: 0
    property var lastResult: "none yet"
    property bool answered: false
    property var answer
    Column {
        Button {
            objectName: "opener"
            text: "Open"
            onClicked: layer.present(sheet, {}, function(r) { window.completions++; window.lastResult = r })
        }
        Button {
            objectName: "ask"
            text: "Ask"
            onClicked: WidgetHelper.confirmAction("Confirm this order?", "It moves on at once.", function(a) {
                window.answer = a
                window.answered = true
            })
        }
    }
    ListView {
        objectName: "behind"
        anchors.fill: parent
        anchors.topMargin: 100
        model: 200
        delegate: Text { text: "Row " + index; height: 40 }
    }
    Button {
        objectName: "openTall"
        anchors.right: parent.right
        text: "Tall"
        onClicked: layer.present(tall, {}, null)
    }
    SheetLayer { id: layer; anchors.fill: parent }
    WidgetHost { anchors.fill: parent }
    Component {
        id: tall
        SheetFrame {
            objectName: "tallFrame"
            title: "Many fields"
            Repeater {
                model: 30
                TextField { Layout.fillWidth: true; placeholderText: "Field " + index }
            }
            footer: AppButton { Layout.fillWidth: true; text: "Save" }
        }
    }
    Component {
        id: sheet
        SheetFrame {
            id: frame
            objectName: "frame"
            title: "Note"
            onAccepted: window.accepts++
            onCloseRequested: SheetPresenter.close(frame, "closed")
            TextField { objectName: "field"; Layout.fillWidth: true }
            footer: AppButton { objectName: "other"; Layout.fillWidth: true; text: "Other"; onClicked: window.otherPresses++ }
        }
    }
)";
} // namespace

// Each test loads a fresh copy of the markup above, drives it with real key, click or wheel
// events, and reads the result from the window's counters and answer properties, which the
// handlers in the markup write.
class TestSheetFrame : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    test::ViewWindow m_inline;

    // Gives null both when the markup fails to load, with the error printed, and when the window
    // isn't exposed in time. The extra import is for the Layout properties that the sheet contents
    // use.
    QQuickWindow *load(int width, int height)
    {
        QString error;
        QQuickWindow *window = m_inline.openInline(kWindow, {width, height}, &error, "import QtQuick.Layouts\n");
        if (!window)
            qWarning() << error;
        else if (!QTest::qWaitForWindowExposed(window))
            return nullptr;
        return window;
    }
    // An empty string means that nothing has the focus or that the focused item has no name.
    QString focusedName() const
    {
        QQuickItem *focused = m_inline.window()->activeFocusItem();
        return focused ? focused->objectName() : QString();
    }
    // Climbs from the focused item through its visual parents, so it holds when the named item has
    // the focus itself or contains the item that has it.
    bool focusInside(const QString &name) const
    {
        for (QQuickItem *at = m_inline.window()->activeFocusItem(); at; at = at->parentItem())
            if (at->objectName() == name)
                return true;
        return false;
    }
    // Tabs until the named item has the focus; false after ten tries.
    bool tabTo(const QString &name)
    {
        // Presses Tab before it looks, so an item that already has the focus is found only after
        // the focus has gone round. The limit ends the search when the item can't be reached.
        for (int i = 0; i < 10; ++i) {
            QTest::keyClick(m_inline.window(), Qt::Key_Tab);
            if (focusedName() == name)
                return true;
        }
        return false;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Keeps the stored preferences of this run in the temporary directory.
        Preferences::setStorePath(m_dir.filePath("preferences.ini"));
        QVERIFY(loadApplicationFonts());
        Theme::instance()->setTransitionDuration(0);
    }
    void cleanup() { m_inline.close(); }

    // Three cases at two widths, six rows in all. The last two columns are the expected counts
    // after a single Enter.
    void sheetKeys_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("focusFirst"); // tabbed to before Enter; "" for none
        QTest::addColumn<int>("accepts");
        QTest::addColumn<int>("otherPresses");

        for (int width : {500, 1000}) {
            // This only names the row. The width passed to load() is what decides which kind of
            // frame opens.
            const char *frame = width < 600 ? "sheet" : "dialog";
            QTest::addRow("%s: Enter runs the default action", frame) << width << "" << 1 << 0;
            QTest::addRow("%s: Enter in a field runs it too", frame) << width << "field" << 1 << 0;
            // The zero matters as much as the one: Enter on a focused button must not run the
            // default action as well.
            QTest::addRow("%s: Enter presses the focused button", frame) << width << "other" << 0 << 1;
        }
    }

    void sheetKeys()
    {
        QFETCH(int, width);
        QFETCH(QString, focusFirst);
        QFETCH(int, accepts);
        QFETCH(int, otherPresses);

        QQuickWindow *window = load(width, 600);
        QVERIFY(window);
        // Opening from the keyboard gives the opener the focus, which is the place the focus has
        // to return to at the end.
        QVERIFY(tabTo("opener"));
        QTest::keyClick(window, Qt::Key_Space);
        // Waits, as the frame need not have the focus at once; keys sent earlier could still reach
        // the opener.
        QTRY_VERIFY(focusInside("frame"));

        // The other rows press Enter with the focus wherever the frame put it on opening.
        if (!focusFirst.isEmpty())
            QVERIFY(tabTo(focusFirst));
        QTest::keyClick(window, Qt::Key_Return);
        QCOMPARE(window->property("accepts").toInt(), accepts);
        QCOMPARE(window->property("otherPresses").toInt(), otherPresses);
        // The markup only counts the accepted signal and doesn't close on it, so the frame must
        // still be there for Esc.
        QCOMPARE(window->property("completions").toInt(), 0); // still open

        // Esc makes the frame request its close, the markup answers by closing it with "closed",
        // and that value reaches the completion callback given when it was presented.
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_COMPARE(window->property("completions").toInt(), 1);
        QCOMPARE(window->property("lastResult").toString(), QStringLiteral("closed"));
        QTRY_COMPARE(focusedName(), QStringLiteral("opener"));
    }

    // Ten wheel steps over the body of a sheet (narrow window) or a dialog (wide) scroll it
    // and leave the list behind where it was.
    void wheelScrollsTheOpenFrame_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("sheet") << 500;
        QTest::newRow("dialog") << 1000;
    }

    void wheelScrollsTheOpenFrame()
    {
        QFETCH(int, width);
        QQuickWindow *window = load(width, 700);
        QVERIFY(window);
        QVERIFY(m_inline.click(m_inline.item("openTall")));
        QQuickItem *frame = nullptr;
        // The assignment inside the condition is meant: the lookup is repeated until the frame
        // exists, and the pointer is then kept.
        QTRY_VERIFY((frame = m_inline.item("tallFrame")));
        QQuickItem *body = m_inline.item("sheetBody", frame);
        QVERIFY(body);
        // Makes sure there is something to scroll: the body has been laid out, and its content is
        // taller than the whole frame.
        QTRY_VERIFY(body->height() > 0 && frame->height() < body->property("contentHeight").toReal());
        QQuickItem *behind = m_inline.item("behind");
        QCOMPARE(behind->property("contentY").toReal(), 0.0);
        // Wait for the opening transition to settle where the wheel goes.
        QPointF before;
        // Each retry compares the body's centre with the one from the retry before, and passes
        // when two in a row agree. The first is compared with (0, 0), so a frame that is still
        // moving needs further rounds.
        QTRY_VERIFY([&] {
            const QPointF now = body->mapToScene({body->width() / 2, body->height() / 2});
            const bool same = now == before;
            before = now;
            return same;
        }());

        const qreal startY = body->property("contentY").toReal();
        for (int i = 0; i < 10; ++i) {
            // Worked out again for each step, so that the wheel stays over the body even if it
            // shifts.
            const QPointF at = body->mapToScene({body->width() / 2, body->height() / 2});
            // An angle of -120 is one notch of a common wheel turned down. The pixel delta is left
            // empty, as with a plain mouse.
            QWheelEvent wheel(at, window->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QGuiApplication::sendEvent(window, &wheel);
        }
        // Retried because the scrolling may be animated. The margin of 40 asks for a clear move
        // and not a slight drift.
        QTRY_VERIFY(body->property("contentY").toReal() > startY + 40);
        // The list behind has 200 rows and could scroll, so a wheel event that got through would
        // show here.
        QCOMPARE(behind->property("contentY").toReal(), 0.0);
    }

    // The first column is the number of Tab presses before the key, counted from the focus the
    // dialog takes when it opens.
    void confirmKeys_data()
    {
        QTest::addColumn<int>("tabs");
        QTest::addColumn<int>("key");
        QTest::addColumn<QVariant>("expected"); // invalid: dismissed

        QTest::newRow("Enter confirms") << 0 << int(Qt::Key_Return) << QVariant(true);
        QTest::newRow("keypad Enter confirms") << 0 << int(Qt::Key_Enter) << QVariant(true);
        QTest::newRow("Enter on Cancel cancels") << 1 << int(Qt::Key_Return) << QVariant(false);
        QTest::newRow("Esc dismisses") << 0 << int(Qt::Key_Escape) << QVariant();
    }

    void confirmKeys()
    {
        QFETCH(int, tabs);
        QFETCH(int, key);
        QFETCH(QVariant, expected);

        QQuickWindow *window = load(1000, 600);
        QVERIFY(window);
        QVERIFY(tabTo("ask"));
        QTest::keyClick(window, Qt::Key_Space);
        QTRY_VERIFY(focusInside("confirmBody"));
        for (int i = 0; i < tabs; ++i)
            QTest::keyClick(window, Qt::Key_Tab);
        // Checks where the Tab landed, so that a changed tab order fails here and not as a
        // puzzling answer.
        if (tabs)
            QCOMPARE(focusedName(), QStringLiteral("confirmCancel"));
        QTest::keyClick(window, Qt::Key(key));

        // The separate flag is needed because a dismissal answers with no value, which looks the
        // same as an answer that has not come yet.
        QTRY_VERIFY(window->property("answered").toBool());
        const QVariant answer = window->property("answer");
        // A dismissal may arrive as an invalid variant or as a null one, depending on whether the
        // script passes undefined or null, so both count as no answer.
        QCOMPARE(answer.isNull() || !answer.isValid(), !expected.isValid());
        if (expected.isValid())
            QCOMPARE(answer.toBool(), expected.toBool());
        // However the question ended, the focus must be back on the button that asked it.
        QTRY_COMPARE(focusedName(), QStringLiteral("ask"));
    }
};

VELTO_TEST_MAIN(TestSheetFrame)
#include "tst_sheet_frame.moc"
