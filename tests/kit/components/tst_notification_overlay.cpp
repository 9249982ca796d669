/*
 * Loads the application's root QML window and checks how in-app notifications appear in it: above
 * an open dialog, letting presses through, coloured by type, stacked in order and gone when their
 * time is up. Tests add notifications to the global notificationProvider(), and cards() collects
 * what the window then shows. init() sets a long life span and goes to the root page. cleanup()
 * empties the provider and destroys the window before its engine, since the provider outlives both
 * and its notifications would show up in the next window.
 */
#include "find_named.h"
#include "fonts.h"
#include "in_app_notification_style.h"
#include "notification_notifier.h"
#include "preferences.h"
#include "router.h"
#include "test_main.h"
#include "theme.h"
#include "view_window.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include <memory>

using namespace velto;

namespace {
// A missing text and an empty one are different inputs here: std::nullopt means none was given,
// while an empty string was given but holds nothing.
InAppNotification note(const QString &type, std::optional<QString> title, std::optional<QString> message)
{
    return InAppNotification{type, std::move(title), std::move(message)};
}
} // namespace

// The in-app notifications in the root view: on top of pages and dialogs, taking no input.
class TestNotificationOverlay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void drawnAboveAnOpenDialogAndTakesNoInput();
    void cardByType_data();
    void cardByType();
    void stackInArrivalOrderUntilTheirTimeIsUp();
    void screenshots();

private:
    void loadWindow(int width = 1280, int height = 800);
    void openExitDialog();
    // Null when nothing has that name, and also when the object found is not a visual item, as
    // with the exit dialog, which is reached through findNamed() directly.
    QQuickItem *item(const QString &name) { return qobject_cast<QQuickItem *>(findNamed(m_window, name)); }
    QList<QQuickItem *> cards() const;

    QTemporaryDir m_dir;
    std::unique_ptr<QQmlEngine> m_engine;
    // The window is created without a parent and belongs to this test, which deletes it in
    // cleanup(). QPointer turns null at that moment, so a second cleanup() deletes nothing.
    QPointer<QQuickWindow> m_window;
};

void TestNotificationOverlay::initTestCase()
{
    QVERIFY(m_dir.isValid());
    Preferences::setStorePath(m_dir.filePath("preferences.ini"));
    QVERIFY(loadApplicationFonts());
    Theme::instance()->setTransitionDuration(0);
}

void TestNotificationOverlay::init()
{
    // One minute is long enough that no card expires while a test is still checking it. It also
    // undoes the short span that the stacking test leaves behind.
    notificationProvider().setLifeSpan(60000);
    // openExitDialog() depends on this, because the back action asks about leaving only at the
    // root page.
    Router::instance()->go("/");
}

void TestNotificationOverlay::cleanup()
{
    for (const InAppNotification &n : notificationProvider().notifications())
        notificationProvider().removeNotification(n);
    // The window must go before the engine, as its QML objects still use the engine while they are
    // being destroyed.
    delete m_window;
    m_engine.reset();
    Theme::instance()->setTheme(Theme::Light);
}

void TestNotificationOverlay::loadWindow(int width, int height)
{
    // Replacing the engine destroys the previous one, so an earlier window has to be deleted
    // first; a test that loads twice must call cleanup() in between.
    m_engine = std::make_unique<QQmlEngine>();
    m_engine->addImportPath("qrc:/qt/qml");
    QQmlComponent component(m_engine.get(), QUrl::fromLocalFile(VELTO_MAIN_QML));
    // Passing the size as initial properties makes it apply before bindings first run, so the
    // layout does not start from another width.
    QObject *root = component.createWithInitialProperties({{"width", width}, {"height", height}});
    QVERIFY2(root, qPrintable(component.errorString()));
    m_window = qobject_cast<QQuickWindow *>(root);
    QVERIFY(m_window);
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestNotificationOverlay::openExitDialog()
{
    // At the root page the back action asks whether to leave: a modal dialog.
    QMetaObject::invokeMethod(m_window, "back");
    QTRY_VERIFY(findNamed(m_window, "exitDialog")->property("opened").toBool());
}

// Walks the visual tree, because items made by a repeater or view are reached through childItems()
// and need not be QObject children of the window. The list is then sorted from top to bottom, so
// its index is the position on screen; y values are comparable since the cards share one column.
QList<QQuickItem *> TestNotificationOverlay::cards() const
{
    QList<QQuickItem *> out;
    // A std::function, because the lambda has to call itself by name.
    const std::function<void(QQuickItem *)> walk = [&](QQuickItem *at) {
        if (at->objectName() == QLatin1String("notificationCard"))
            out << at;
        for (QQuickItem *child : at->childItems())
            walk(child);
    };
    walk(m_window->contentItem());
    std::sort(out.begin(), out.end(), [](QQuickItem *a, QQuickItem *b) { return a->y() < b->y(); });
    return out;
}

void TestNotificationOverlay::drawnAboveAnOpenDialogAndTakesNoInput()
{
    loadWindow();
    openExitDialog();
    QObject *dialog = findNamed(m_window, "exitDialog");

    notificationProvider().addNotification(note("INFO", "New order", "Order 42 was placed"));
    QTRY_COMPARE(cards().size(), 1);
    QQuickItem *body = item("notificationBody");
    // A card can exist before it has been laid out, so the geometry is read only once the body has
    // a height.
    QTRY_VERIFY(body->isVisible() && body->height() > 0);
    // Pinned to the top, 95 % of the window wide and centred.
    const QPointF topLeft = body->mapToScene(QPointF(0, 0));
    // 1280 * 0.95 = 1216, which leaves 64 px, or 32 on each side. One pixel of tolerance covers
    // rounding of the left edge.
    QCOMPARE(body->width(), 1280 * 0.95);
    QVERIFY(qAbs(topLeft.x() - 1280 * 0.025) <= 1);
    QVERIFY(topLeft.y() < 4);

    // What is drawn there is the card, not the dialog or its dimming layer.
    const QImage frame = m_window->grabWindow();
    // Four pixels in from the left edge at half height, to meet the plain background between
    // border and text. The point is in scene units, which equal image pixels at a device pixel
    // ratio of 1.
    const QPoint probe = (topLeft + QPointF(4, body->height() / 2)).toPoint();
    QCOMPARE(frame.pixelColor(probe).rgb(), QColor(0xD7E8FF).rgb());

    // A press on the card goes to what lies below: here the dialog's outside, which
    // closes it. A card that took the press would have left it open.
    QTest::mouseClick(m_window, Qt::LeftButton, {},
                      (topLeft + QPointF(body->width() / 2, body->height() / 2)).toPoint());
    QTRY_VERIFY(!dialog->property("visible").toBool());
    QCOMPARE(cards().size(), 1); // nothing here removes a notification
}

// The types change the colours, while the last rows change which texts exist. A missing or empty
// title hides its line; a missing message keeps its line with empty text.
void TestNotificationOverlay::cardByType_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QVariant>("title");   // invalid: none
    QTest::addColumn<QVariant>("message"); // invalid: none
    QTest::addColumn<bool>("titleShown");
    QTest::addColumn<QString>("messageText");

    QTest::newRow("SUCCESS") << "SUCCESS" << QVariant("Paid") << QVariant("Payment received") << true
                             << "Payment received";
    QTest::newRow("WARNING") << "WARNING" << QVariant("Slot") << QVariant("Slot almost full") << true
                             << "Slot almost full";
    QTest::newRow("ERROR") << "ERROR" << QVariant("Upload") << QVariant("Report upload failed") << true
                           << "Report upload failed";
    QTest::newRow("lower-case type in grey") << "success" << QVariant("Paid") << QVariant("m") << true << "m";
    QTest::newRow("no title: only the message") << "INFO" << QVariant() << QVariant("Order 42") << false << "Order 42";
    QTest::newRow("empty title: only the message")
        << "INFO" << QVariant("") << QVariant("Order 43") << false << "Order 43";
    QTest::newRow("no message: an empty second line") << "INFO" << QVariant("Heads up") << QVariant() << true << "";
}

void TestNotificationOverlay::cardByType()
{
    QFETCH(QString, type);
    QFETCH(QVariant, title);
    QFETCH(QVariant, message);
    QFETCH(bool, titleShown);
    QFETCH(QString, messageText);

    loadWindow();
    QCOMPARE(item("notificationOverlay")->height(), 0.0); // nothing: no space taken
    // An invalid variant becomes std::nullopt, but QVariant("") is valid and becomes an optional
    // that holds an empty string. The rows without a title and with an empty title therefore take
    // different paths to the same card.
    const auto text = [](const QVariant &v) { return v.isValid() ? std::optional(v.toString()) : std::nullopt; };
    notificationProvider().addNotification(note(type, text(title), text(message)));
    QTRY_COMPARE(cards().size(), 1);
    // The expected colours come from the style itself, so this checks that the card uses the style
    // of its type, not which colours those are.
    const NotificationColors colors = InAppNotificationStyle::colorsFor(type);
    QQuickItem *body = item("notificationBody");
    QCOMPARE(body->property("color").value<QColor>(), colors.background);
    // The border is a grouped property backed by its own object, so its colour is read through
    // that object.
    QCOMPARE(body->property("border").value<QObject *>()->property("color").value<QColor>(), colors.border);
    QQuickItem *titleItem = item("notificationTitle");
    QCOMPARE(titleItem->isVisible(), titleShown);
    if (titleShown)
        QCOMPARE(titleItem->property("text").toString(), title.toString());
    QCOMPARE(titleItem->property("color").value<QColor>(), colors.foreground);
    QCOMPARE(item("notificationMessage")->property("text").toString(), messageText);
    QCOMPARE(item("notificationMessage")->property("color").value<QColor>(), colors.foreground);
    // The overlay also covers the 8 px kept below the card. It is retried because the layout
    // settles after the card appears.
    QTRY_VERIFY(item("notificationOverlay")->height() >= body->height() + 8);
}

void TestNotificationOverlay::stackInArrivalOrderUntilTheirTimeIsUp()
{
    loadWindow();
    // Shortened only after the window is up and before anything is added, so that loading does not
    // use up the time of the cards.
    notificationProvider().setLifeSpan(400);
    notificationProvider().addNotification(note("SUCCESS", "first", "1"));
    notificationProvider().addNotification(note("WARNING", "second", "2"));
    notificationProvider().addNotification(note("ERROR", "third", "3"));
    QTRY_COMPARE(cards().size(), 3);
    QTRY_VERIFY(cards().constLast()->y() > 0); // the column has laid them out
    const QList<QQuickItem *> shown = cards();
    const QStringList types{"SUCCESS", "WARNING", "ERROR"};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(shown[i]->property("type").toString(), types[i]);
        // The next card starts exactly where the previous item ends, so the gap is part of each
        // card's own height and the column adds no spacing.
        if (i > 0) // 8 px below each card
            QCOMPARE(shown[i]->y(), shown[i - 1]->y() + shown[i - 1]->height());
    }
    // The test removes nothing itself; the cards must go through the life span alone, and the
    // overlay must then give its space back.
    QTRY_COMPARE(cards().size(), 0);
    QTRY_COMPARE(item("notificationOverlay")->height(), 0.0);
}

// With VELTO_SCREENSHOT_DIR set (run under Xvfb for the committed pictures): one card of
// each type over the open exit dialog, in both themes.
void TestNotificationOverlay::screenshots()
{
    const QString dir = qEnvironmentVariable("VELTO_SCREENSHOT_DIR");
    if (dir.isEmpty())
        QSKIP("VELTO_SCREENSHOT_DIR is not set");
    for (const bool dark : {false, true}) {
        // Set in each pass because the cleanup() at the end of a pass returns to the light theme.
        Theme::instance()->setTheme(dark ? Theme::Dark : Theme::Light);
        loadWindow();
        openExitDialog();
        notificationProvider().addNotification(note("SUCCESS", "Payment received", "Order LAB-1042 was paid in full."));
        notificationProvider().addNotification(
            note("INFO", "New order", "Order LAB-1043 is waiting for confirmation."));
        notificationProvider().addNotification(
            note("WARNING", "Slot almost full", "Only two places are left at 10:00."));
        notificationProvider().addNotification(
            note("ERROR", "Upload failed", "The report of LAB-1040 could not be sent."));
        notificationProvider().addNotification(
            note("NOTICE", std::nullopt, "A notice of another type, without a title."));
        QTRY_COMPARE(cards().size(), 5);
        QVERIFY(velto::test::saveWindow(m_window,
                                        QStringLiteral("notifications-over-dialog-%1").arg(dark ? "dark" : "light")));
        // Called by hand so that the second theme starts with an empty provider and no old window.
        // Qt Test calls it once more after the test, when the window pointer is null and the
        // engine is gone.
        cleanup();
    }
}

VELTO_TEST_MAIN(TestNotificationOverlay)
#include "tst_notification_overlay.moc"
