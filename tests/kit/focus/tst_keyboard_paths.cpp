// The keyboard paths every window shares, with keys only: Enter presses the focused
// button unless something around it takes Enter first, Tab scrolls what it reaches into
// view, and the focus ring follows the control the keyboard is on.

#include "fonts.h"
#include "test_main.h"
#include "theme.h"
#include "view_window.h"

#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

using namespace velto;

namespace {
// A field to start from, then a short list of controls in a view that shows about two
// of them; the last ones lie below the fold.
const QByteArray kPathsWindow = R"(
    property int pressed: 0
    property int ownEnter: 0
    property int formEnter: 0
    property var answer: "none"
    TextField { id: start; objectName: "start"; width: 200; focus: true }
    Flickable {
        id: view
        objectName: "view"
        y: 60
        width: 300
        height: 150
        clip: true
        contentHeight: column.height
        Column {
            id: column
            spacing: 40
            Keys.onReturnPressed: window.formEnter++
            AppButton { objectName: "plain"; text: "Plain"; onClicked: window.pressed++ }
            AppButton {
                objectName: "handled"
                text: "Handled"
                onClicked: window.pressed += 100
                Keys.onReturnPressed: window.ownEnter++
            }
            Switch { objectName: "toggle"; text: "Toggle" }
            AppButton { objectName: "below"; text: "Below"; onClicked: window.pressed += 10 }
            AppButton { objectName: "last"; text: "Last"; onClicked: window.pressed += 1000 }
            AppButton {
                objectName: "ask"
                text: "Ask"
                onClicked: WidgetHelper.confirmAction("Confirm this order?", "It moves on at once.",
                                                      function(a) { window.answer = a })
            }
        }
    }
)";
} // namespace

class TestKeyboardPaths : public QObject
{
    Q_OBJECT

    test::ViewWindow m_view;

    QQuickWindow *window() const { return m_view.window(); }
    int count(const char *name) const { return window()->property(name).toInt(); }

    // Tabs from the start field until `name` has the focus.
    bool tabTo(const QString &name)
    {
        m_view.item("start")->forceActiveFocus(Qt::MouseFocusReason);
        for (int i = 0; i < 10; ++i) {
            QTest::keyClick(window(), Qt::Key_Tab);
            if (window()->activeFocusItem() && window()->activeFocusItem()->objectName() == name)
                return true;
        }
        return false;
    }
    // The part of `name` the view shows, in window coordinates.
    QRectF shownPart(const QString &name) const
    {
        QQuickItem *view = m_view.item("view");
        QQuickItem *target = m_view.item(name);
        return target->mapRectToScene(target->boundingRect()) & view->mapRectToScene(view->boundingRect());
    }

private slots:
    void initTestCase() { QVERIFY(loadApplicationFonts()); }
    void init()
    {
        QVERIFY(m_view.openStyled(kPathsWindow, {400, 260}));
        QVERIFY(QTest::qWaitForWindowActive(window()));
    }
    void cleanup()
    {
        m_view.close();
        Theme::instance()->setTheme(Theme::Light);
    }

    void enter_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("pressed");
        QTest::addColumn<int>("ownEnter");
        QTest::addColumn<int>("formEnter");
        QTest::addColumn<bool>("toggled");
        // Return, then the keypad's Enter; the form around the buttons takes Return only.
        QTest::newRow("a push button presses, the form never sees it") << "plain" << 2 << 0 << 0 << false;
        QTest::newRow("a button's own Return comes first") << "handled" << 100 << 1 << 0 << false;
        QTest::newRow("a switch leaves Enter to the form") << "toggle" << 0 << 0 << 1 << false;
        QTest::newRow("below the fold") << "below" << 20 << 0 << 0 << false;
    }
    void enter()
    {
        QFETCH(QString, target);
        QVERIFY(tabTo(target));
        QTest::keyClick(window(), Qt::Key_Return);
        QTest::keyClick(window(), Qt::Key_Enter, Qt::KeypadModifier);
        QFETCH(int, pressed);
        QFETCH(int, ownEnter);
        QFETCH(int, formEnter);
        QFETCH(bool, toggled);
        QCOMPARE(count("pressed"), pressed);
        QCOMPARE(count("ownEnter"), ownEnter);
        QCOMPARE(count("formEnter"), formEnter);
        QCOMPARE(m_view.item("toggle")->property("checked").toBool(), toggled);

        // Enter with a modifier is not a press.
        QTest::keyClick(window(), Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(count("pressed"), pressed);
    }

    void tabScrollsIntoView()
    {
        QVERIFY(m_view.item("last")->y() > m_view.item("view")->height()); // below the fold at first
        QVERIFY(tabTo("last"));
        QTRY_COMPARE(shownPart("last").height(), m_view.item("last")->height());
        // And back up with Shift+Tab.
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(window(), Qt::Key_Backtab);
        QCOMPARE(window()->activeFocusItem()->objectName(), QString("plain"));
        QTRY_COMPARE(shownPart("plain").height(), m_view.item("plain")->height());
    }

    void ringFollowsTheKeyboard()
    {
        QQuickItem *frame = m_view.item("focusRingFrame");
        QVERIFY(frame);
        QVERIFY(!frame->isVisible());

        QVERIFY(tabTo("plain"));
        QTRY_VERIFY(frame->isVisible());
        const QRectF button = m_view.item("plain")->mapRectToScene(m_view.item("plain")->boundingRect());
        const QRectF ring = frame->mapRectToScene(frame->boundingRect());
        QVERIFY2(ring.contains(button), "the ring goes round the button");
        QVERIFY(ring.width() - button.width() < 10);

        // It moves with the list, and is cut where the list cuts the button.
        auto *view = m_view.item("view");
        view->setProperty("contentY", 20);
        QTRY_COMPARE(frame->mapRectToScene(frame->boundingRect()).top(),
                     view->mapRectToScene(view->boundingRect()).top() - 3);

        // Focus from a click shows no ring.
        m_view.item("start")->forceActiveFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(!frame->isVisible());
        m_view.item("below")->forceActiveFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(!frame->isVisible());
    }

    // A surface that is no control (a tile, a chip) but takes the focus by Tab shows the
    // ring while the keyboard is on it, and none when a click gave it the focus.
    void ringOnTabbedSurfaces()
    {
        m_view.close();
        QVERIFY(m_view.openStyled(R"(
            TextField { objectName: "first"; width: 200; focus: true }
            Rectangle {
                objectName: "tile"
                y: 80; width: 120; height: 60
                activeFocusOnTab: true
                color: activeFocus ? "lightblue" : "white"
            }
        )",
                                  {400, 260}));
        QVERIFY(QTest::qWaitForWindowActive(window()));
        QQuickItem *frame = m_view.item("focusRingFrame");
        QQuickItem *tile = m_view.item("tile");
        QVERIFY(frame && tile);
        QTest::keyClick(window(), Qt::Key_Tab);
        QCOMPARE(window()->activeFocusItem(), tile);
        QTRY_VERIFY(frame->isVisible());
        QVERIFY(frame->mapRectToScene(frame->boundingRect()).contains(tile->mapRectToScene(tile->boundingRect())));

        m_view.item("first")->forceActiveFocus(Qt::MouseFocusReason);
        tile->forceActiveFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(!frame->isVisible());
    }

    // A confirmation from the keyboard alone: Enter on the button asks, the dialog takes
    // the focus, Tab reaches its answers under the ring, Enter answers. The pictures show
    // the dark scrim and the ring in both themes.
    void confirmByKeys_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void confirmByKeys()
    {
        QFETCH(bool, dark);
        Theme::instance()->setTheme(dark ? Theme::Dark : Theme::Light);
        QVERIFY(tabTo("ask"));
        QTest::keyClick(window(), Qt::Key_Return);
        QTRY_VERIFY(m_view.shown("confirmOk"));
        QTRY_VERIFY(window()->activeFocusItem() && window()->activeFocusItem() != m_view.item("ask"));
        // Tab walks the answers; the ring follows.
        for (int i = 0; i < 3 && window()->activeFocusItem()->objectName() != QLatin1String("confirmOk"); ++i)
            QTest::keyClick(window(), Qt::Key_Tab);
        QCOMPARE(window()->activeFocusItem()->objectName(), QString("confirmOk"));
        QTRY_VERIFY(m_view.item("focusRingFrame")->isVisible());
        if (!qEnvironmentVariableIsEmpty("VELTO_SCREENSHOT_DIR"))
            QVERIFY(m_view.save(QStringLiteral("keyboard-confirm-dialog-%1").arg(dark ? "dark" : "light")));
        QTest::keyClick(window(), Qt::Key_Return);
        QTRY_COMPARE(window()->property("answer"), QVariant(true));
        // The focus is back on the button that asked.
        QTRY_COMPARE(window()->activeFocusItem(), m_view.item("ask"));
    }
};

VELTO_TEST_MAIN(TestKeyboardPaths)
#include "tst_keyboard_paths.moc"
