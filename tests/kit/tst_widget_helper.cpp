/*
 * Drives the message bar and the prompts in a real QML window and checks what a user would see:
 * colours, texts, glyphs, popup frames and answers. loadWindow() builds a fresh engine and host
 * window; a test then calls WidgetHelper, Prompter or ActionRunner, or invokes a hook on the
 * window, and finds the resulting items by name. Popups come and go with the event loop, so the
 * tests poll before they read properties. The theme is shared by the whole process, so cleanup()
 * puts it back to light after each row and destroys the window before its engine.
 */
#include "action_runner.h"
#include "color_helper.h"
#include "find_named.h"
#include "fonts.h"
#include "icon_helper.h"
#include "preferences.h"
#include "prompter.h"
#include "test_main.h"
#include "theme.h"
#include "view_window.h"
#include "widget_helper.h"

#include <QDir>
#include <QPainter>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include "async_wait.h"

#include <memory>

using velto::WidgetHelper;

class TestWidgetHelper : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs these slots in declaration order. A slot ending in _data supplies the rows of
    // its namesake, initTestCase() runs once before them, and cleanup() runs after each row, also
    // when a check has failed halfway through.
    void initTestCase();
    void cleanup();
    void toastColour_data();
    void toastColour();
    void messageByKind_data();
    void messageByKind();
    void newerMessageReplacesShown();
    void toastOverPopups_data();
    void toastOverPopups();
    void confirm_data();
    void confirm();
    void destructiveConfirm_data();
    void destructiveConfirm();
    void confirmWithoutHostIsDismissed();
    void openQuestionDismissedWithItsHost();
    void sheetOrDialog_data();
    void sheetOrDialog();
    void screenshots();
    void askText_data();
    void askText();

private:
    // The checks inside expand to a plain return, so this has to be a void function and hands the
    // window over through m_window.
    void loadWindow(int width = 1280, int height = 800);
    // Null is a meaningful result here: tests poll until a popup can be found, and poll for null
    // again to learn that it is gone.
    QObject *find(const QString &name) { return findNamed(m_window, name); }
    // Also null when the object exists but is not a visual item. Popups of Qt Quick Controls are
    // plain QObjects, so the dialogs are reached through find() instead.
    QQuickItem *item(const QString &name) { return qobject_cast<QQuickItem *>(find(name)); }
    void click(QQuickItem *target);

    QTemporaryDir m_dir;
    // Has to outlive the window, whose QML objects and bindings belong to this engine.
    std::unique_ptr<QQmlEngine> m_engine;
    // The component's root has no parent, so the test owns it. The QPointer turns null once the
    // window is deleted, which lets a test delete it early and cleanup() delete it again without
    // harm.
    QPointer<QQuickWindow> m_window;
};

void TestWidgetHelper::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // A file in the temporary directory keeps the run from reading or changing the preferences of
    // the account it runs under.
    velto::Preferences::setStorePath(m_dir.filePath("preferences.ini"));
    QVERIFY(velto::loadApplicationFonts());
    // With no transition, a colour read soon after setTheme() is the final one and not a blend on
    // the way to it.
    velto::Theme::instance()->setTransitionDuration(0);
}

void TestWidgetHelper::loadWindow(int width, int height)
{
    // Assigning a new engine destroys the previous one, so an earlier window has to be gone by
    // now. That is why screenshots() calls cleanup() between its pictures.
    m_engine = std::make_unique<QQmlEngine>();
    m_engine->addImportPath("qrc:/qt/qml");
    QQmlComponent component(m_engine.get(), QUrl::fromLocalFile(VELTO_WIDGET_HOST_QML));
    // Initial properties are set before the component completes, so the window starts at this size
    // and nothing is laid out for another one first. On a QML error the result is null and
    // errorString() tells why.
    QObject *root = component.createWithInitialProperties({{"width", width}, {"height", height}});
    QVERIFY2(root, qPrintable(component.errorString()));
    m_window = qobject_cast<QQuickWindow *>(root);
    QVERIFY(m_window);
    // Clicks and grabWindow() need a window that is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // Keys go to the active window only; on a display without a window manager (Xvfb) it
    // becomes so only when asked.
    m_window->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
}

void TestWidgetHelper::cleanup()
{
    // The window goes before the engine that runs its bindings. Deleting a null pointer does
    // nothing, so this also holds after a test that never loaded a window or has already deleted
    // it.
    delete m_window;
    m_engine.reset();
    // Tests that set no theme, such as confirm() and newerMessageReplacesShown(), compare with the
    // light theme's colours and depend on this reset.
    velto::Theme::instance()->setTheme(velto::Theme::Light);
}

// Sends a real mouse click to the middle of the item, so whatever lies on top of it would get the
// click, as it would for a user.
void TestWidgetHelper::click(QQuickItem *target)
{
    QVERIFY(target);
    // An item inside a popup can exist before it is shown and attached to a window; until then its
    // scene position means nothing.
    QTRY_VERIFY(target->isVisible() && target->window());
    // Mouse events take window coordinates. A button of 80 by 40 whose corner is at (200, 300) is
    // clicked at (240, 320).
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QTest::mouseClick(m_window, Qt::LeftButton, {}, centre.toPoint());
}

// Seven kinds in two themes give fourteen rows. Four kinds have a colour of their own; the other
// three check that an unknown, differently cased or empty kind falls back to the primary colour.
void TestWidgetHelper::toastColour_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QColor>("expected"); // invalid: the theme's primary colour
    QTest::addColumn<QColor>("text");

    // Text: the snack-bar text of the theme (light: white; dark: the theme's text colour),
    // but the theme's text colour on the faint "info" background, where the page shows.
    const QColor white(Qt::white);
    const QColor lightText = velto::lightThemeColors().textPrimary;
    const QColor darkText = velto::darkThemeColors().textPrimary;
    for (bool dark : {false, true}) {
        const char *theme = dark ? "dark" : "light";
        const QColor onFill = dark ? darkText : white;
        QTest::addRow("%s success", theme) << dark << "success" << QColor(0x4C, 0xAF, 0x50) << onFill;
        QTest::addRow("%s warning", theme) << dark << "warning" << QColor(0xFF, 0xAB, 0x40) << onFill;
        QTest::addRow("%s error", theme) << dark << "error" << QColor(0xFF, 0x52, 0x52) << onFill;
        // White at a tenth of full opacity: the alpha is part of the expected value, so an opaque
        // white would fail.
        QTest::addRow("%s info", theme) << dark << "info" << QColor::fromRgbF(1, 1, 1, 0.1f)
                                        << (dark ? darkText : lightText);
        QTest::addRow("%s other kind", theme) << dark << "notice" << QColor() << onFill;
        QTest::addRow("%s kinds match exactly", theme) << dark << "Success" << QColor() << onFill;
        QTest::addRow("%s empty kind", theme) << dark << "" << QColor() << onFill;
    }
}

// Checks the two colour functions on their own first, then that the bar in the window really wears
// those colours. A failure in the first half therefore points at the functions and not at the QML.
void TestWidgetHelper::toastColour()
{
    QFETCH(bool, dark);
    QFETCH(QString, kind);
    QFETCH(QColor, expected);
    QFETCH(QColor, text);

    // The shared theme is what the window follows; the ThemeData built next to it only supplies
    // the expected colours. Both are chosen by the same flag and have to agree.
    velto::Theme::instance()->setTheme(dark ? velto::Theme::Dark : velto::Theme::Light);
    const velto::ThemeData theme = dark ? velto::buildDarkTheme() : velto::buildLightTheme();
    if (!expected.isValid())
        expected = theme.scheme.primary;
    QCOMPARE(WidgetHelper::toastColor(kind, theme), expected);
    QCOMPARE(WidgetHelper::toastTextColor(kind, theme), text);

    loadWindow();
    QQuickItem *toast = item("toast");
    QVERIFY(toast);
    // Hidden before the call, so the wait below can succeed only because of showToast().
    QVERIFY(!toast->isVisible());
    WidgetHelper::instance()->showToast("Saved", kind);
    QTRY_VERIFY(toast->isVisible());
    QCOMPARE(toast->property("color").value<QColor>(), expected);
    QCOMPARE(find("toastText")->property("text").toString(), QString("Saved"));
    QCOMPARE(find("toastText")->property("color").value<QColor>(), text);
}

void TestWidgetHelper::messageByKind_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QColor>("fill"); // invalid: the theme's error colour; black: its primary
    QTest::addColumn<QString>("glyph");

    for (bool dark : {false, true}) {
        const char *theme = dark ? "dark" : "light";
        QTest::addRow("%s success", theme) << dark << "success" << QColor(0x4C, 0xAF, 0x50) << "check-circle";
        QTest::addRow("%s warning", theme) << dark << "warning" << QColor(0xFF, 0xAB, 0x40) << "alert-triangle";
        QTest::addRow("%s error", theme) << dark << "error" << QColor() << "alert-circle";
        // Black is a marker that messageByKind() swaps for the primary colour; it is not a colour
        // the bar is expected to have.
        QTest::addRow("%s info", theme) << dark << "info" << QColor(Qt::black) << "info";
    }
}

// The kit's message is always marked: a white glyph of its kind before white text, on the
// kind's colour (errors on the theme's error colour).
void TestWidgetHelper::messageByKind()
{
    QFETCH(bool, dark);
    QFETCH(QString, kind);
    QFETCH(QColor, fill);
    QFETCH(QString, glyph);

    velto::Theme::instance()->setTheme(dark ? velto::Theme::Dark : velto::Theme::Light);
    const velto::ThemeData theme = dark ? velto::buildDarkTheme() : velto::buildLightTheme();
    // The table holds markers where the colour depends on the theme, and they are resolved here,
    // once the row's theme is known.
    if (!fill.isValid())
        fill = theme.scheme.error;
    else if (fill == QColor(Qt::black))
        fill = theme.scheme.primary;

    loadWindow();
    QQuickItem *toast = item("toast");
    WidgetHelper::instance()->showMessage("Slab updated", kind);
    QTRY_VERIFY(toast->isVisible());
    QCOMPARE(toast->property("color").value<QColor>(), fill);
    QQuickItem *mark = item("toastGlyph");
    QVERIFY(mark && mark->isVisible());
    // Compares with the glyph looked up by its name, so the test needs no knowledge of the icon
    // font's code points.
    QCOMPARE(mark->property("glyph").value<velto::IconGlyph>(), velto::IconHelper::getLucideIcon(glyph));
    QCOMPARE(mark->property("color").value<QColor>(), QColor(Qt::white));
    QCOMPARE(find("toastText")->property("text").toString(), QString("Slab updated"));
    QCOMPARE(find("toastText")->property("color").value<QColor>(), QColor(Qt::white));
}

// A newer message takes the place of the one shown at once and for its whole time; the
// older one does not come back.
void TestWidgetHelper::newerMessageReplacesShown()
{
    loadWindow();
    QQuickItem *toast = item("toast");
    QObject *text = find("toastText");
    // Zero leaves the time on show to the durations passed with the messages below.
    find("widgetHost")->setProperty("toastDuration", 0);
    // A minute is far longer than the five seconds a QTRY check waits by default. If this message
    // or the next one came back after the last, the bar would still be up and the final wait would
    // fail.
    WidgetHelper::instance()->showMessage("Slab updated", "success", 60000);
    QTRY_VERIFY(toast->isVisible());
    WidgetHelper::instance()->showMessage("Slabs overlap", "warning", 60000);
    WidgetHelper::instance()->showMessage("Could not save", "error", 300);
    // Read without polling: the newest text has to be in place as soon as the calls return, with
    // no turn of the event loop in between.
    QCOMPARE(text->property("text").toString(), QString("Could not save"));
    QCOMPARE(toast->property("color").value<QColor>(), velto::buildLightTheme().scheme.error);
    // Nothing queued behind it: when its time is up the bar goes, the older notes unshown.
    QTRY_VERIFY(!toast->isVisible());
    // The text outlives the bar, so it shows that no older message was put back while the bar went
    // away.
    QCOMPARE(text->property("text").toString(), QString("Could not save"));
}

void TestWidgetHelper::toastOverPopups_data()
{
    QTest::addColumn<QByteArray>("opener"); // the window's hook that opens a modal popup
    QTest::addColumn<bool>("marked");
    QTest::addColumn<bool>("dark");
    QTest::newRow("confirmation dialog") << QByteArray("ask") << false << false;
    QTest::newRow("confirmation dialog, dark") << QByteArray("ask") << false << true;
    // At the default width of 1280 the "present" hook opens the dialog frame, by the rule in
    // sheetOrDialog_data(). The test waits for the child item, which is there in either frame.
    QTest::newRow("presented sheet, marked error, dark") << QByteArray("present") << true << true;
}

// A snack bar raised while a modal dialog or sheet is open is drawn over the popup and its
// dim layer: the pixels beside its text are its own colour, not a dimmed one.
void TestWidgetHelper::toastOverPopups()
{
    QFETCH(QByteArray, opener);
    QFETCH(bool, marked);
    QFETCH(bool, dark);
    velto::Theme::instance()->setTheme(dark ? velto::Theme::Dark : velto::Theme::Light);
    loadWindow();
    // Ten seconds keep the bar up through the waits and the grab.
    find("widgetHost")->setProperty("toastDuration", 10000);
    QMetaObject::invokeMethod(m_window, opener.constData());
    // A popup reports "opened" only when its enter transition is over, so this waits for more than
    // the dialog's existence.
    if (opener == "ask")
        QTRY_VERIFY(find("confirmDialog") && find("confirmDialog")->property("opened").toBool());
    else
        QTRY_VERIFY(item("child") && item("child")->isVisible());
    QTest::qWait(300); // the popup's dim layer has faded in

    if (marked)
        WidgetHelper::instance()->showMarkedToast("Download failed.", false);
    else
        WidgetHelper::instance()->showToast("Download complete!", "success");
    QQuickItem *toast = item("toast");
    QTRY_VERIFY(toast->isVisible());
    const QColor fill = toast->property("color").value<QColor>();
    const velto::ThemeData theme = dark ? velto::buildDarkTheme() : velto::buildLightTheme();
    // The false given to showMarkedToast() makes it a failure message, hence the theme's error
    // colour; the plain bar has the success green.
    QCOMPARE(fill, marked ? theme.scheme.error : QColor(0x4C, 0xAF, 0x50));
    QCOMPARE(item("toastGlyph")->isVisible(), marked);

    const QImage frame = m_window->grabWindow();
    // Six pixels in from the left edge at half height, on the fill and clear of the text: for a
    // bar 40 high, the point (6, 20). The scene position is used directly as an image position,
    // which holds at a device pixel ratio of 1.
    const QPoint beside = toast->mapToScene(QPointF(6, toast->height() / 2)).toPoint();
    // rgb() leaves the alpha out, so just the visible colour is compared. A dim layer drawn over
    // the bar would darken the pixel and fail here.
    QCOMPARE(frame.pixelColor(beside).rgb(), fill.rgb());
    // The picture of a snack bar over a confirmation (VELTO_SCREENSHOT_DIR, under Xvfb).
    const QString dir = qEnvironmentVariable("VELTO_SCREENSHOT_DIR");
    if (!dir.isEmpty() && opener == "ask" && !marked)
        QVERIFY(
            frame.save(QDir(dir).filePath(QStringLiteral("toast-over-dialog-%1.png").arg(dark ? "dark" : "light"))));
}

// Three outcomes are told apart: true for the accept button, false for "Cancel", and no value when
// the question is left by Escape or a tap outside. The action is either one of those two words or
// the name of the button to click.
void TestWidgetHelper::confirm_data()
{
    QTest::addColumn<bool>("fromQml");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QVariant>("expected"); // true, false, or invalid for none

    for (bool fromQml : {false, true}) {
        const char *via = fromQml ? "QML" : "C++";
        QTest::addRow("%s confirm", via) << fromQml << "confirmOk" << QVariant(true);
        QTest::addRow("%s cancel", via) << fromQml << "confirmCancel" << QVariant(false);
        QTest::addRow("%s escape", via) << fromQml << "escape" << QVariant();
        QTest::addRow("%s tap outside", via) << fromQml << "outside" << QVariant();
    }
}

// Puts the same question through the window's "ask" hook or straight through Prompter, and expects
// the same dialog and the same answer on both ways.
void TestWidgetHelper::confirm()
{
    QFETCH(bool, fromQml);
    QFETCH(QString, action);
    QFETCH(QVariant, expected);

    loadWindow();
    QFuture<std::optional<bool>> answer;
    if (fromQml)
        QMetaObject::invokeMethod(m_window, "ask");
    else
        answer = velto::Prompter::instance()->confirm("Delete test?", "This cannot be undone.");

    QTRY_VERIFY(find("confirmDialog") && find("confirmDialog")->property("opened").toBool());
    QObject *dialog = find("confirmDialog");
    QCOMPARE(dialog->property("title").toString(), QString("Delete test?"));
    QCOMPARE(dialog->property("text").toString(), QString("This cannot be undone."));
    QQuickItem *cancel = item("confirmCancel");
    QQuickItem *ok = item("confirmOk");
    QVERIFY(cancel && ok);
    QCOMPARE(cancel->property("text").toString(), QString("Cancel"));
    QCOMPARE(ok->property("text").toString(), QString("Confirm"));
    const velto::ThemeData theme = velto::buildLightTheme();
    // The label is the button's contentItem. rgba() reduces the colour to eight bits a channel, so
    // rounding inside QColor cannot make equal colours differ.
    const auto labelColour = [](QQuickItem *button) {
        return button->property("contentItem").value<QQuickItem *>()->property("color").value<QColor>().rgba();
    };
    // The answers' colours, made readable on the dialog's surface.
    QCOMPARE(labelColour(cancel), velto::ColorHelper::readable(theme.scheme.error, theme.colors.surface).rgba());
    QCOMPARE(labelColour(ok), velto::ColorHelper::readable(theme.scheme.primary, theme.colors.surface).rgba());

    if (action == "escape")
        QTest::keyClick(m_window, Qt::Key_Escape);
    else if (action == "outside")
        QTest::mouseClick(m_window, Qt::LeftButton, {}, QPoint(5, 5));
    else
        click(item(action));

    std::optional<bool> result;
    if (fromQml) {
        // The separate "answered" flag is needed because a dismissed question answers null, which
        // looks the same as no answer yet.
        QTRY_VERIFY(m_window->property("answered").toBool());
        const QVariant value = m_window->property("answer");
        if (!value.isNull())
            result = value.toBool();
    } else {
        result = velto::test::await(answer);
    }
    QCOMPARE(result.has_value(), expected.isValid());
    if (expected.isValid())
        QCOMPARE(*result, expected.toBool());
    // Each outcome, dismissal included, has to take the dialog out of the window and not merely
    // hide it.
    QTRY_VERIFY(!find("confirmDialog"));
}

void TestWidgetHelper::destructiveConfirm_data()
{
    QTest::addColumn<bool>("destructive");
    QTest::addColumn<bool>("dark");
    QTest::newRow("plain") << false << false;
    QTest::newRow("destructive") << true << false;
    QTest::newRow("destructive, dark") << true << true;
}

// An action whose confirmation deletes something asks with a warning icon, its accept
// answer ("Delete") filled in the theme's error colour with a readable label, and "Cancel"
// plain; a plain confirmation keeps its look. Either way only the accept answer runs it.
void TestWidgetHelper::destructiveConfirm()
{
    QFETCH(bool, destructive);
    QFETCH(bool, dark);
    velto::Theme::instance()->setTheme(dark ? velto::Theme::Dark : velto::Theme::Light);
    const velto::ThemeData theme = dark ? velto::buildDarkTheme() : velto::buildLightTheme();
    loadWindow();

    velto::ActionRunner runner;
    int calls = 0;
    velto::Action action;
    // The third value marks the action as destructive and the last is the accept label. An empty
    // label gives the default, "Confirm".
    action.confirmation = velto::ActionPrompt{"Delete User", "Are you sure you want to delete Asha Rao?", destructive,
                                              destructive ? QStringLiteral("Delete") : QString()};
    // Counts its runs and returns a finished future, so the action is over as soon as it has been
    // called.
    action.call = [&calls](const std::optional<QString> &) {
        ++calls;
        return QtFuture::makeReadyFuture(velto::ActionAnswer{true, "Deleted", {}});
    };
    // Starts the action by putting up its question; the call itself waits for the answer.
    QVERIFY(runner.run("delete", action));

    QTRY_VERIFY(find("confirmDialog") && find("confirmDialog")->property("opened").toBool());
    QQuickItem *ok = item("confirmOk");
    QQuickItem *cancel = item("confirmCancel");
    QQuickItem *icon = item("confirmWarningIcon");
    QVERIFY(ok && cancel && icon);
    const auto labelColour = [](QQuickItem *button) {
        return button->property("contentItem").value<QQuickItem *>()->property("color").value<QColor>();
    };
    const QColor fill = ok->property("background").value<QQuickItem *>()->property("color").value<QColor>();
    const QColor error = theme.scheme.error;
    QCOMPARE(icon->isVisible(), destructive);
    QCOMPARE(ok->property("text").toString(), destructive ? QString("Delete") : QString("Confirm"));
    QCOMPARE(cancel->property("text").toString(), QString("Cancel"));
    if (destructive) {
        QCOMPARE(icon->property("color").value<QColor>(), error);
        QCOMPARE(fill.rgba(), error.rgba());
        QCOMPARE(labelColour(ok).rgba(), velto::ColorHelper::readable(Qt::white, error).rgba());
        // The check above compares the label with readable()'s own result; this one makes sure
        // that result really has enough contrast with the fill.
        QVERIFY(velto::ColorHelper::contrast(labelColour(ok), error) >= 4.5);
        // "Cancel" changes sides: it is primary beside a filled "Delete", but keeps the error
        // colour in a plain confirmation, as the other branch checks.
        QCOMPARE(labelColour(cancel).rgba(),
                 velto::ColorHelper::readable(theme.colors.primary, theme.colors.surface).rgba());
    } else {
        QCOMPARE(fill.alpha(), 0); // a text button
        QCOMPARE(labelColour(cancel).rgba(), velto::ColorHelper::readable(error, theme.colors.surface).rgba());
    }
    // For a plain confirmation 0u is fully transparent black, so the check asks merely that the
    // label has a colour.
    QVERIFY(labelColour(cancel).rgba() != (destructive ? error.rgba() : 0u));
    const QString shots = qEnvironmentVariable("VELTO_SCREENSHOT_DIR");
    if (destructive && !shots.isEmpty()) {
        QVERIFY(
            velto::test::saveWindow(m_window, QStringLiteral("confirm-destructive-%1").arg(dark ? "dark" : "light")));
    }

    click(cancel);
    QTRY_VERIFY(!find("confirmDialog"));
    QCOMPARE(calls, 0);
    // The same key is accepted again after "Cancel", so a refused question leaves the runner ready
    // for another run.
    QVERIFY(runner.run("delete", action));
    QTRY_VERIFY(find("confirmDialog") && find("confirmDialog")->property("opened").toBool());
    click(item("confirmOk"));
    // Polled, because the answer reaches the runner through the event loop and the call follows
    // it. Exactly one run is expected over both rounds.
    QTRY_COMPARE(calls, 1);
}

// Loads no window and relies on cleanup() having destroyed the one of the row before. The future
// has to be finished on return, since no event loop runs in between.
void TestWidgetHelper::confirmWithoutHostIsDismissed()
{
    // With no host to show it, a question cannot be answered: it counts as dismissed.
    QFuture<std::optional<bool>> answer = velto::Prompter::instance()->confirm("Title", "Message");
    QVERIFY(answer.isFinished());
    QCOMPARE(answer.result(), std::optional<bool>());
}

void TestWidgetHelper::openQuestionDismissedWithItsHost()
{
    loadWindow();
    QFuture<std::optional<bool>> answer = velto::Prompter::instance()->confirm("Title", "Message");
    QTRY_VERIFY(find("confirmDialog"));
    QVERIFY(!answer.isFinished());
    // Takes the host away while its question is open, window first and engine second as in
    // cleanup(). The caller must still get an answer, or it would wait forever.
    delete m_window;
    m_engine.reset();
    QVERIFY(velto::test::waitFor(answer));
    QCOMPARE(answer.result(), std::optional<bool>());
}

void TestWidgetHelper::sheetOrDialog_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("childHeight");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QSize>("size"); // of the dialog; a sheet is checked against its child

    // One rule with the filter panel's: the sheet below 600, the dialog from 600 on. The
    // dialog fits its child up to 600 high and 50 clear of the window's edges.
    QTest::newRow("599 wide: sheet") << 599 << 800 << 300 << "presentSheet" << QSize();
    // 600 less 50 on either side leaves 500. At this width the frame changes, so the rows at 599
    // and 601 pin the boundary from both sides.
    QTest::newRow("600 wide: dialog kept 50 from the edges") << 600 << 800 << 300 << "presentDialog" << QSize(500, 300);
    QTest::newRow("601 wide: dialog") << 601 << 800 << 300 << "presentDialog" << QSize(501, 300);
    QTest::newRow("narrow, tall child: full-height sheet") << 400 << 700 << 2000 << "presentSheet" << QSize();
    // 1280 less 100 would allow 1180, but the dialog stops at 700 wide; 800 less 100 would allow
    // 700, but it stops at 600 high.
    QTest::newRow("wide, tall child: dialog 700 by 600") << 1280 << 800 << 2000 << "presentDialog" << QSize(700, 600);
    QTest::newRow("wide: dialog fits its child") << 1280 << 800 << 300 << "presentDialog" << QSize(700, 300);
    // Here the window is the tighter limit: 500 less 100 leaves 400, below the cap of 600.
    QTest::newRow("wide, low: dialog kept 50 from the edges")
        << 1280 << 500 << 2000 << "presentDialog" << QSize(700, 400);
}

void TestWidgetHelper::sheetOrDialog()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, childHeight);
    QFETCH(QString, frame);
    QFETCH(QSize, size);

    loadWindow(width, height);
    // A window manager may change the requested size. One pixel decides between sheet and dialog,
    // so the rest means nothing unless the width was kept.
    QCOMPARE(m_window->width(), width);
    m_window->setProperty("childHeight", childHeight);
    QMetaObject::invokeMethod(m_window, "present");

    QTRY_VERIFY(find(frame) && find(frame)->property("opened").toBool());
    QObject *popup = find(frame);
    QVERIFY(!find(frame == "presentSheet" ? "presentDialog" : "presentSheet"));
    QVERIFY(popup->property("modal").toBool());
    QQuickItem *child = item("child");
    QVERIFY(child);
    QVERIFY(child->isVisible());
    const QSizeF popupSize(popup->property("width").toReal(), popup->property("height").toReal());
    // A default QSize is invalid and marks the sheet rows, whose height depends on the frame's own
    // padding.
    if (size.isValid()) {
        QCOMPARE(popupSize, QSizeF(size));
        const qreal centre = popup->property("x").toReal() + size.width() / 2.0;
        // One pixel of slack covers a position rounded to whole pixels. In the row 601 wide, a
        // dialog of 501 at x = 50 has its centre at 300.5, exactly half the window.
        QVERIFY2(qAbs(centre - width / 2.0) <= 1, qPrintable(QString::number(centre)));
    } else {
        QCOMPARE(popupSize.width(), qreal(width));
        const qreal padding = popup->property("topPadding").toReal() + popup->property("bottomPadding").toReal();
        // The sheet is as high as its child and padding, up to the whole window: a child of 2000
        // in a window 700 high gives 700.
        QCOMPARE(popupSize.height(), std::min<qreal>(height, childHeight + padding));
    }

    QTest::keyClick(m_window, Qt::Key_Escape);
    QTRY_VERIFY(!find(frame));
}

// With VELTO_SCREENSHOT_DIR set (run under Xvfb for the committed pictures): every snack
// bar kind over a page of the theme, one picture per theme.
void TestWidgetHelper::screenshots()
{
    const QString dir = qEnvironmentVariable("VELTO_SCREENSHOT_DIR");
    if (dir.isEmpty())
        QSKIP("VELTO_SCREENSHOT_DIR is not set");
    const QStringList kinds{"success", "warning", "error", "info", "other"};
    // The plain snack bars and the marked messages, one picture each per theme.
    for (const bool marked : {false, true}) {
        for (const bool dark : {false, true}) {
            velto::Theme::instance()->setTheme(dark ? velto::Theme::Dark : velto::Theme::Light);
            loadWindow(600, 200);
            // The window takes the page's background colour, because the "info" bar is translucent
            // and its look depends on what lies behind it.
            m_window->setColor(velto::Theme::instance()->colors().scaffoldBackground);
            QQuickItem *toast = item("toast");
            // One strip of 80 pixels for each kind: five kinds make a picture of 600 by 400.
            QImage sheet(600, 80 * int(kinds.size()), QImage::Format_RGB32);
            QPainter painter(&sheet);
            for (int i = 0; i < kinds.size(); ++i) {
                const QString text = QStringLiteral("A \"%1\" %2").arg(kinds[i], marked ? "message" : "snack bar");
                if (marked)
                    WidgetHelper::instance()->showMessage(text, kinds[i]);
                else
                    WidgetHelper::instance()->showToast(text, kinds[i]);
                QTRY_VERIFY(toast->isVisible());
                QTest::qWait(50);
                const QImage frame = m_window->grabWindow();
                // Copies the bottom 80 pixels of the 200 high window, where the bar sits, into the
                // strip of this kind. The third kind, i = 2, lands at y = 160.
                painter.drawImage(QPoint(0, 80 * i), frame, QRect(0, 200 - 80, 600, 80));
                // The bar has to be gone before the next round, or the wait for it to appear would
                // pass on the old one.
                QTRY_VERIFY(!toast->isVisible());
            }
            // The painter must let go of the image before it is saved.
            painter.end();
            QVERIFY(sheet.save(QDir(dir).filePath(
                QStringLiteral("%1-%2.png").arg(marked ? "messages" : "toasts", dark ? "dark" : "light"))));
            // Qt Test calls cleanup() only after the whole function, so each pass destroys its own
            // window and engine before the next one loads. This also resets the theme, which the
            // next pass sets again.
            cleanup();
        }
    }
}

void TestWidgetHelper::askText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QVariant>("expected"); // the text, or invalid for none
    // Blanks and the line break go from both ends, while the spaces between the words stay.
    QTest::newRow("confirm trims") << "  Lab closed today \n"
                                   << "textDialogConfirm" << QVariant("Lab closed today");
    QTest::newRow("cancel") << "Lab closed"
                            << "textDialogCancel" << QVariant();
    QTest::newRow("escape") << "Lab closed"
                            << "escape" << QVariant();
}

// The remarks prompt: a text dialog whose "Confirm" hands back the trimmed text and
// does nothing while the text is blank.
void TestWidgetHelper::askText()
{
    QFETCH(QString, typed);
    QFETCH(QString, action);
    QFETCH(QVariant, expected);

    loadWindow();
    const QFuture<std::optional<QString>> answer = velto::Prompter::instance()->askText("Reject order",
                                                                                        "Add a reason...");
    QTRY_VERIFY(find("textDialog") && find("textDialog")->property("opened").toBool());
    QCOMPARE(find("textDialog")->property("title").toString(), QString("Reject order"));
    QObject *field = find("textDialogField");
    QCOMPARE(find("textDialogHint")->property("text").toString(), QString("Add a reason..."));
    // Plain text shows the caller's hint literally, so characters that look like markup are not
    // interpreted.
    QCOMPARE(find("textDialogHint")->property("textFormat").toInt(), int(Qt::PlainText));
    QTRY_VERIFY(field->property("activeFocus").toBool());

    field->setProperty("text", QStringLiteral("   "));
    click(item("textDialogConfirm"));
    // That nothing happens cannot be polled for, so the test gives a wrong answer 50 ms to arrive
    // before it looks.
    QTest::qWait(50);
    QVERIFY(!answer.isFinished());
    QVERIFY(find("textDialog") && find("textDialog")->property("visible").toBool());

    field->setProperty("text", typed);
    if (action == "escape")
        QTest::keyClick(m_window, Qt::Key_Escape);
    else
        click(item(action));
    const std::optional<QString> result = velto::test::await(answer);
    // No value becomes an invalid QVariant, the form in which the table states it. An empty string
    // would be a different result.
    QCOMPARE(result ? QVariant(*result) : QVariant(), expected);
    QTRY_VERIFY(!find("textDialog"));
}

// The class is declared in a .cpp file, so the moc output has to be included after it, as the last
// line does.
VELTO_TEST_MAIN(TestWidgetHelper)
#include "tst_widget_helper.moc"
