/*
 * Loads short QML snippets into a window and checks what the state views show, how they answer
 * clicks and, for the skeleton box, which pixels they draw. Most tests begin with load(), which
 * leaves the window in m_window; item() and click() work on that window, so they come after it.
 * The settings path, fonts, theme and capability service are shared by the whole run:
 * initTestCase() sets them up once, and cleanup() removes the window and restores the light theme
 * after each test. The screenshots test bypasses load() and builds its window with an engine of
 * its own.
 */
#include "capability_auth.h"
#include "capability_service.h"
#include "find_named.h"
#include "fonts.h"
#include "preferences.h"
#include "skeleton_box.h"
#include "test_main.h"
#include "theme.h"
#include "view_window.h"

#include "async_wait.h"

#include <QPainter>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include <cmath>
#include <memory>

using namespace velto;

// The state views, skeletons, refresh overlay and capability guard, loaded offscreen.
class TestStateViews : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs these slots in the order declared and pairs each `_data` slot with the test of
    // the same name; initTestCase() and cleanup() are called by their names around them.
    void initTestCase();
    void cleanup();
    void skeletonBoxShimmers();
    void skeletonBoxSweep_data();
    void skeletonBoxSweep();
    void skeletonBoxesShownLaterSweepOnTheirOwn();
    void skeletonBoxOutsideTheWindowIsNotRepainted();
    void afterFramePassesOnceAfterAReadyFrame();
    void skeletonFamily_data();
    void skeletonFamily();
    void errorViewRetryRerunsTheLoad();
    void emptyStateButton_data();
    void emptyStateButton();
    void refreshOverlay();
    void capabilityGuardFollowsTheCapabilities();
    void accessDeniedPage();
    void pageAppBarCarriesThePage();
    void iconButtonTipMadeOnFirstHover();
    void screenshots();

private:
    // Replaces m_window with a window holding `body`, whose root the snippets address as `window`.
    void load(const QByteArray &body, int width = 800, int height = 600);
    // Null when nothing has the name, and also when the named object is not a visual item; such
    // objects are looked up with findNamed() directly.
    QQuickItem *item(const QString &name) { return qobject_cast<QQuickItem *>(findNamed(m_window, name)); }
    void click(QQuickItem *target);

    // Holds the settings file for the run and is deleted with the test object. As the first member
    // it is destroyed last, after the service that may use the file.
    QTemporaryDir m_dir;
    // QML is given a raw pointer to this service, so it is declared before the windows and engine
    // and is destroyed after them.
    std::unique_ptr<CapabilityService> m_capabilities;
    test::ViewWindow m_inline;
    std::unique_ptr<QQmlEngine> m_engine; // the screenshots' gallery
    // Becomes null by itself when the window is destroyed elsewhere, so cleanup() can delete it
    // whoever removed it first; deleting null does nothing.
    QPointer<QQuickWindow> m_window;
};

void TestStateViews::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Set before the capability service is made, so settings opened from here on are in the
    // temporary directory.
    Preferences::setStorePath(m_dir.filePath("preferences.ini"));
    QVERIFY(loadApplicationFonts());
    // With no transition a theme change takes effect at once, and a picture grabbed right after it
    // has the final colours.
    Theme::instance()->setTransitionDuration(0);
    m_capabilities = std::make_unique<CapabilityService>(nullptr);
    // The guard follows this instance, so the test can grant and clear capabilities from C++ while
    // the QML is running.
    CapabilityService::setQmlInstance(m_capabilities.get());
}

void TestStateViews::cleanup()
{
    // The window goes before the engine that made it, since QML objects must not outlive their
    // engine.
    m_inline.close();
    delete m_window;
    m_engine.reset();
    // Some tests compare with the light colours without choosing a theme, so a dark row must not
    // leak into them.
    Theme::instance()->setTheme(Theme::Light);
}

void TestStateViews::load(const QByteArray &body, int width, int height)
{
    QString error;
    // A QML error gives a null window, and its text is then reported as the reason for the
    // failure.
    m_window = m_inline.openInline(body, {width, height}, &error);
    QVERIFY2(m_window, qPrintable(error));
    // Frames and pointer events need an exposed window, so tests can grab pictures or click as
    // soon as load() returns.
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

// Sends a real press to the middle of the target in window coordinates, so it reaches whatever
// lies on top at that point. refreshOverlay() relies on this: a click on the covered button meets
// the barrier instead.
void TestStateViews::click(QQuickItem *target)
{
    QVERIFY(target);
    // An item in a layout may get its size a little later; before that, the centre would be worked
    // out from a width of 0.
    QTRY_VERIFY(target->isVisible() && target->width() > 0);
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QTest::mouseClick(m_window, Qt::LeftButton, {}, centre.toPoint());
}

void TestStateViews::skeletonBoxShimmers()
{
    load("SkeletonBox { objectName: 'box'; implicitWidth: 200; implicitHeight: 20 }");
    auto *box = qobject_cast<SkeletonBox *>(item("box"));
    QVERIFY(box);
    QCOMPARE(box->radius(), 6.0);
    QCOMPARE(box->size(), QSizeF(200, 20));
    // The sweep runs 0 -> 1 in 1200 ms and starts again: the phase grows, then wraps.
    qreal last = box->phase();
    // A fall in the phase counts as a wrap only once it has been seen to rise. Samples of 0.1, 0.9
    // and 0.05 set `grew` at the second and `wrapped` at the third.
    bool grew = false;
    bool wrapped = false;
    // The condition is evaluated again on each poll and carries its samples over in the captured
    // variables. 4000 ms leaves room for more than three sweeps.
    QTRY_VERIFY_WITH_TIMEOUT(([&] {
                                 const qreal now = box->phase();
                                 grew = grew || now > last;
                                 wrapped = wrapped || (grew && now < last);
                                 last = now;
                                 return wrapped;
                             }()),
                             4000);
    // Hidden, it stops; shown again, it runs.
    box->setVisible(false);
    // Read with no wait: the sweep must stop and start within the visibility change itself.
    QVERIFY(!box->shimmering());
    box->setVisible(true);
    QVERIFY(box->shimmering());
}

void TestStateViews::skeletonBoxSweep_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<qreal>("phase");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("radius");

    // The highlight lies at (0.5 - phase) * width: for a width of 200 that is x = 100 at phase 0,
    // 50 at 0.25 and 0 at 0.5. At 0.9 the gradient ends at x = 20 and the rest is plain base.
    QTest::newRow("light, start: highlight in the centre") << false << 0.0 << QSize(200, 20) << 6.0;
    QTest::newRow("light, a quarter on") << false << 0.25 << QSize(200, 20) << 6.0;
    QTest::newRow("dark, half way: highlight at the left edge") << true << 0.5 << QSize(200, 20) << 6.0;
    QTest::newRow("dark, near the end") << true << 0.9 << QSize(200, 20) << 6.0;
    QTest::newRow("light chip, a pill") << false << 0.3 << QSize(46, 18) << 9.0;
    // A radius of 10 is more than half of 15, so it has to be cut to 7.5, which makes the box a
    // circle; QPainter limits the reference's radius in the same way.
    QTest::newRow("dark, radius past half its side") << true << 0.6 << QSize(15, 15) << 10.0;
    QTest::newRow("light, tall with small corners") << false << 0.7 << QSize(300, 54) << 8.0;
    QTest::newRow("dark, square corners") << true << 0.4 << QSize(30, 12) << 0.0;
}

// The box's picture along its middle line: base, highlight, base at 0, 0.5 and 1 of a
// line from -t*w to (1 - t)*w, the base beyond it; and the whole box, its rounded corners
// blended into what lies under them, as that gradient filling the rounded box at once.
void TestStateViews::skeletonBoxSweep()
{
    QFETCH(bool, dark);
    QFETCH(qreal, phase);
    QFETCH(QSize, size);
    QFETCH(qreal, radius);

    // The theme is chosen before the box is made, and the expected colours are taken from the same
    // choice.
    Theme::instance()->setTheme(dark ? Theme::Dark : Theme::Light);
    const SemanticColors &colors = dark ? darkThemeColors() : lightThemeColors();
    // The offset of 10 leaves plain window around the box, needed below for sampling the
    // background and for checking just outside the edges.
    load(QStringLiteral("SkeletonBox { objectName: 'box'; x: 10; y: 10; implicitWidth: %1; implicitHeight: %2; "
                        "radius: %3 }")
             .arg(size.width())
             .arg(size.height())
             .arg(radius)
             .toUtf8());
    auto *box = qobject_cast<SkeletonBox *>(item("box"));
    QVERIFY(box);
    // The box keeps sweeping while shown, so the phase is set right before the grab with no wait
    // in between.
    box->setPhase(phase);
    const QImage picture = m_window->grabWindow().convertToFormat(QImage::Format_RGB32);
    // Two levels per channel are allowed for rounding, as the window and the reference are drawn
    // by different painters.
    const auto close = [](const QColor &got, const QColor &want) {
        return std::abs(got.red() - want.red()) <= 2 && std::abs(got.green() - want.green()) <= 2 &&
               std::abs(got.blue() - want.blue()) <= 2;
    };

    // Works out the colour without any painter. With a width of 200 and phase 0.25, x = 50 gives
    // 0.25 + 0.25 = 0.5, the pure highlight; x = 150 gives 1, the base again.
    const auto expected = [&](qreal x) {
        const qreal at = x / box->width() + phase; // 0..1 along the gradient's line
        const auto mix = [](const QColor &a, const QColor &b, qreal f) {
            return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * f, a.greenF() + (b.greenF() - a.greenF()) * f,
                                    a.blueF() + (b.blueF() - a.blueF()) * f);
        };
        if (at <= 0.5)
            return mix(colors.skeletonBase, colors.skeletonHighlight, 2 * at);
        if (at <= 1)
            return mix(colors.skeletonHighlight, colors.skeletonBase, 2 * at - 1);
        return colors.skeletonBase;
    };
    const int w = size.width();
    // The points run along the middle row, which the rounded corners leave alone, and stay a pixel
    // clear of both ends.
    for (const int x : {1, w / 4, w / 2, 3 * w / 4, w - 2}) {
        const QColor got = picture.pixelColor(10 + x, 10 + size.height() / 2);
        // A pixel's colour belongs to its centre, hence the half added to x.
        const QColor want = expected(x + 0.5);
        QVERIFY2(close(got, want),
                 qPrintable(QStringLiteral("x %1: %2, expected %3").arg(x).arg(got.name(), want.name())));
    }

    QImage reference(picture.size(), QImage::Format_RGB32);
    // Antialiased corners mix with what lies beneath, so the reference must start from the same
    // background as the window.
    reference.fill(picture.pixelColor(2, 2)); // the window under the box
    {
        QPainter painter(&reference);
        // The same line as in expected(), moved right by the box's offset of 10. A QLinearGradient
        // continues its last colour past the end by default, which gives the plain base there.
        QLinearGradient sweep(10 - phase * w, 0, 10 + (1 - phase) * w, 0);
        sweep.setColorAt(0, colors.skeletonBase);
        sweep.setColorAt(0.5, colors.skeletonHighlight);
        sweep.setColorAt(1, colors.skeletonBase);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(sweep);
        painter.drawRoundedRect(QRectF(QPointF(10, 10), QSizeF(size)), radius, radius);
    }
    // The loops take in a ring one pixel wide around the box, so paint spilling over an edge is
    // caught too.
    for (int y = 9; y <= 10 + size.height(); ++y) {
        for (int x = 9; x <= 10 + w; ++x) {
            const QColor got = picture.pixelColor(x, y);
            const QColor want = reference.pixelColor(x, y);
            QVERIFY2(
                close(got, want),
                qPrintable(
                    QStringLiteral("(%1, %2): %3, expected %4").arg(x - 10).arg(y - 10).arg(got.name(), want.name())));
        }
    }
}

// Each box sweeps from the centre from the moment it is shown: boxes shown together stay in
// step, and one shown later keeps its own distance behind them.
void TestStateViews::skeletonBoxesShownLaterSweepOnTheirOwn()
{
    load("SkeletonBox { objectName: 'first'; implicitWidth: 200 }\n"
         "SkeletonBox { objectName: 'second'; y: 20; implicitWidth: 200 }\n"
         "SkeletonBox { objectName: 'later'; y: 40; implicitWidth: 200; visible: false }");
    auto *first = qobject_cast<SkeletonBox *>(item("first"));
    auto *second = qobject_cast<SkeletonBox *>(item("second"));
    auto *later = qobject_cast<SkeletonBox *>(item("later"));
    QVERIFY(first && second && later);
    QVERIFY(!later->shimmering());
    // A quarter of the 1200 ms sweep has to pass before the third box is shown, so its distance is
    // large enough to measure.
    QTRY_VERIFY(first->phase() > 0.25); // 300 ms on
    later->setVisible(true);
    QTRY_VERIFY(later->phase() > 0);
    // Read between two ticks: the distance, modulo a sweep, is the 300 ms and more between
    // the shows, and stays so.
    for (int i = 0; i < 3; ++i) {
        // Exact equality: boxes shown together must have the same phase, not merely a similar one.
        QCOMPARE(second->phase(), first->phase());
        // Adding 1 before the remainder keeps the distance positive when the first box has already
        // wrapped: 0.1 - 0.8 + 1 = 0.3.
        const qreal behind = std::fmod(first->phase() - later->phase() + 1.0, 1.0);
        // The lower bound lies a little under the quarter waited for and the upper one allows for
        // a slow run. A box that started in step with the others would give about 0 and fail.
        QVERIFY2(behind > 0.2 && behind < 0.9, qPrintable(QString::number(behind)));
        QTest::qWait(100);
    }
}

// A frame repaints the boxes whose band has moved, not those outside the window.
void TestStateViews::skeletonBoxOutsideTheWindowIsNotRepainted()
{
    // The window is 600 high by default, so the box at y = 700 lies wholly below it.
    load("SkeletonBox { objectName: 'shown'; implicitWidth: 300 }\n"
         "SkeletonBox { objectName: 'below'; y: 700; implicitWidth: 300 }");
    auto *shown = qobject_cast<SkeletonBox *>(item("shown"));
    auto *below = qobject_cast<SkeletonBox *>(item("below"));
    QVERIFY(shown && below);
    // The box outside is still sweeping, so what the counts below show is skipped repainting, not
    // a stopped animation.
    QVERIFY(below->shimmering());
    const int belowRepaints = below->repaints();
    const int shownRepaints = shown->repaints();
    // Waiting for several repaints of the visible box proves that frames have passed; only then
    // does the other box's unchanged count mean anything.
    QTRY_VERIFY(shown->repaints() > shownRepaints + 3);
    QCOMPARE(below->repaints(), belowRepaints);
    // Brought into the window, it shimmers there.
    below->setY(100);
    // Moving the box is enough to have it repainted; it is neither hidden nor made again.
    QTRY_VERIFY(below->repaints() > belowRepaints + 3);
}

// Work put after a page's first frame runs once, only after a frame drawn while it is ready.
void TestStateViews::afterFramePassesOnceAfterAReadyFrame()
{
    // `go` stands for the page being ready and `passes` counts the signal, so both can be driven
    // and read from C++.
    load("property int passes: 0\n"
         "property bool go: false\n"
         "Item { id: page; AfterFrame { window: page.Window.window; ready: window.go; onPassed: window.passes++ } }");
    QVERIFY(m_window);
    int frames = 0;
    connect(m_window, &QQuickWindow::frameSwapped, this, [&frames] { ++frames; });
    // Waits for each frame to be swapped before asking for the next, because several update()
    // calls made together may be merged into one frame.
    const auto drawFrames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            const int before = frames;
            m_window->update();
            QTRY_VERIFY(frames > before);
        }
    };
    // Frames drawn while the page is not ready must not count, however many there are.
    drawFrames(3);
    QCOMPARE(m_window->property("passes").toInt(), 0);

    m_window->setProperty("go", true);
    const int framesAtReady = frames;
    // Turning ready does not pass by itself: the count is still 0 until another frame has been
    // drawn.
    QCOMPARE(m_window->property("passes").toInt(), 0);
    m_window->update(); // nothing else asks for a frame
    QTRY_COMPARE(m_window->property("passes").toInt(), 1);
    QVERIFY(frames > framesAtReady);
    // Later frames with `ready` still true must not repeat the signal.
    drawFrames(3);
    QCOMPARE(m_window->property("passes").toInt(), 1);
}

void TestStateViews::skeletonFamily_data()
{
    QTest::addColumn<QByteArray>("qml");
    QTest::addColumn<QString>("card");
    QTest::addColumn<int>("cards");
    // Written as cards times boxes per card where the view is a plain list: 5 * 7 is 35 for the
    // orders. The dashboard adds boxes beside its tiles: 3 + 4 * 3 + 2 is 17.
    QTest::addColumn<int>("boxes"); // shimmering boxes in the whole view

    QTest::newRow("order list: 5 cards") << QByteArray("OrderListSkeleton { width: 600 }") << "orderCardSkeleton" << 5
                                         << 5 * 7;
    QTest::newRow("test list: 6 cards") << QByteArray("LabTestListSkeleton { width: 600 }") << "labTestCardSkeleton"
                                        << 6 << 6 * 6;
    QTest::newRow("dashboard: 4 tiles") << QByteArray("DashboardSkeleton { width: 600; height: 600; wide: true }")
                                        << "statTileSkeleton" << 4 << 3 + 4 * 3 + 2;
    QTest::newRow("lab card") << QByteArray("LabCardSkeleton { width: 400 }") << "labCardSkeleton" << 1 << 6;
    QTest::newRow("order detail") << QByteArray("OrderDetailSkeleton { width: 600; height: 600 }")
                                  << "orderDetailSkeleton" << 1 << 5;
}

void TestStateViews::skeletonFamily()
{
    QFETCH(QByteArray, qml);
    QFETCH(QString, card);
    QFETCH(int, cards);
    QFETCH(int, boxes);

    load(qml);
    const auto count = [this](const QString &name) { return m_inline.all(name).size(); };
    // The cards are waited for, as they may be made after the window is shown; once they are all
    // there, the boxes must be too.
    QTRY_COMPARE(count(card), cards);
    QCOMPARE(count("skeletonBox"), boxes);
}

void TestStateViews::errorViewRetryRerunsTheLoad()
{
    // A load that fails once with a transport error, then succeeds; the view shows the
    // error view on failure and the content after the retry.
    load(R"(
    property int loads: 0
    property var error
    function runLoad() {
        loads++
        error = loads === 1 ? new Error("SocketException: Connection reset by peer") : undefined
    }
    Component.onCompleted: runLoad()
    ErrorState {
        objectName: "view"
        anchors.fill: parent
        visible: window.error !== undefined
        title: "Could not load orders"
        error: window.error
        onRetry: window.runLoad()
    }
    Text { objectName: "content"; visible: window.error === undefined; text: "orders" }
    )");
    QCOMPARE(m_window->property("loads").toInt(), 1);
    QVERIFY(item("view")->isVisible());
    QCOMPARE(item("errorStateTitle")->property("text").toString(), QStringLiteral("Could not load orders"));
    // The exception's own text is not shown; the view turns the connection error into advice for
    // the user.
    QCOMPARE(item("errorStateMessage")->property("text").toString(),
             QStringLiteral("You appear to be offline. Check your connection and try again."));
    QQuickItem *retry = item("errorStateRetry");
    QCOMPARE(retry->property("text").toString(), QStringLiteral("Try again"));
    QVERIFY(retry->height() >= 44);

    click(retry);
    // The retry signal runs the load within the click, so the count is read without waiting.
    QCOMPARE(m_window->property("loads").toInt(), 2);
    QTRY_VERIFY(item("content")->isVisible());
    QVERIFY(!item("view")->isVisible());
}

void TestStateViews::emptyStateButton_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<bool>("button");

    // The four rows cover each pairing of label and action; the button needs both, since one
    // without the other leaves it nameless or with nothing to do.
    QTest::newRow("label and action") << QByteArray("actionLabel: 'Add test'; action: function() { window.actions++ }")
                                      << true;
    QTest::newRow("label without action") << QByteArray("actionLabel: 'Add test'") << false;
    QTest::newRow("action without label") << QByteArray("action: function() { window.actions++ }") << false;
    QTest::newRow("neither") << QByteArray() << false;
}

void TestStateViews::emptyStateButton()
{
    QFETCH(QByteArray, settings);
    QFETCH(bool, button);

    load("property int actions: 0\nEmptyState { anchors.fill: parent; title: 'No tests'; message: 'Add one.'; " +
         settings + " }");
    QCOMPARE(item("emptyStateTitle")->property("text").toString(), QStringLiteral("No tests"));
    QCOMPARE(item("emptyStateMessage")->property("text").toString(), QStringLiteral("Add one."));
    // The button is looked up in each row, so it must exist even where it is not shown; just its
    // visibility differs.
    QQuickItem *action = item("emptyStateAction");
    QCOMPARE(action->isVisible(), button);
    if (button) {
        QVERIFY(action->height() >= 44);
        // Clicked only where it is shown, because click() waits for a visible target.
        click(action);
        QCOMPARE(m_window->property("actions").toInt(), 1);
    }
}

void TestStateViews::refreshOverlay()
{
    load(R"(
    property int presses: 0
    RefreshOverlay {
        objectName: "overlay"
        anchors.fill: parent
        Button { objectName: "content"; anchors.fill: parent; text: "data"; onClicked: window.presses++ }
    }
    )");
    QQuickItem *barrier = item("refreshBarrier");
    QVERIFY(item("content")->isVisible());
    QVERIFY(!barrier->isVisible());
    // This first press shows that the button works uncovered, so the count staying at 1 later can
    // be put down to the barrier.
    click(item("content"));
    QCOMPARE(m_window->property("presses").toInt(), 1);

    // The barrier must appear within the property change, as the next line does not wait.
    item("overlay")->setProperty("isRefreshing", true);
    QVERIFY(barrier->isVisible());
    QVERIFY(item("content")->isVisible()); // the data stays under the layer
    // Black at 30 percent, which lets the data show through. The whole colour is compared, so a
    // change in opacity fails as well.
    QCOMPARE(barrier->property("color").value<QColor>(), QColor::fromRgbF(0, 0, 0, 0.3f));
    QCOMPARE(item("refreshCard")->property("color").value<QColor>(), lightThemeColors().scaffoldBackground);
    // The button is still visible and keeps its size, so click() accepts it as a target; the press
    // then lands on the barrier above it.
    click(item("content"));
    QCOMPARE(m_window->property("presses").toInt(), 1);
}

void TestStateViews::capabilityGuardFollowsTheCapabilities()
{
    // The service outlives single tests, so earlier grants are cleared before the guard is first
    // evaluated.
    QVERIFY(test::waitFor(m_capabilities->clear()));
    load(R"(
    CapabilityGuard {
        anchors.fill: parent
        capability: "LAB_ORDR:VIEW"
        title: "Access Denied"
        heading: "Access Denied"
        message: "You don't have permission to view orders."
        child: Component { Text { objectName: "orderDetail"; text: "order" } }
    }
    )");
    // Nothing granted: the denial page, without a drawer.
    QTRY_VERIFY(item("accessDenied") && item("accessDenied")->isVisible());
    // The guarded page is given as a Component and must not even be created while denied; a hidden
    // one would still be found here.
    QVERIFY(!item("orderDetail"));
    QCOMPARE(item("accessDeniedMessage")->property("text").toString(),
             QStringLiteral("You don't have permission to view orders."));
    // No drawer was given to the guard, so neither the denial page nor its app bar may have one.
    QVERIFY(!item("accessDenied")->property("drawer").value<QObject *>());
    QVERIFY(!item("customAppBar")->property("drawer").value<QObject *>());
    QCOMPARE(item("appBarTitle")->property("text").toString(), QStringLiteral("Access Denied"));

    // Capabilities arrive: the page shows, without navigation; cleared: denied again.
    {
        // The block limits the settings object to the write, ahead of init() reading the store.
        // The stored string has to match the guard's `capability` exactly.
        const auto settings = Preferences::open();
        settings->setValue(CapabilityAuth::storeKey, R"({"capabilities":["LAB_ORDR:VIEW"],"roles":[]})");
    }
    // The guard is not loaded again: it has to react to the service's change by itself.
    QVERIFY(test::waitFor(m_capabilities->init()));
    QTRY_VERIFY(item("orderDetail"));
    // The denial page is made only while denied.
    QTRY_VERIFY(!item("accessDenied"));
    // The way back is checked too: the order page must be destroyed on losing the capability, not
    // just covered.
    QVERIFY(test::waitFor(m_capabilities->clear()));
    QTRY_VERIFY(item("accessDenied") && item("accessDenied")->isVisible());
    QTRY_VERIFY(!item("orderDetail"));
}

void TestStateViews::accessDeniedPage()
{
    load(R"(
    AccessDeniedScaffold {
        anchors.fill: parent
        title: "Orders"
        heading: "Access Denied"
        message: "You don't have permission to view orders."
        drawer: CustomDrawer { objectName: "pageDrawer" }
    }
    )");
    QTRY_VERIFY(item("appBarTitle"));
    QCOMPARE(item("appBarTitle")->property("text").toString(), QStringLiteral("Orders"));
    // The page's drawer is the one its app bar opens.
    QCOMPARE(item("customAppBar")->property("drawer").value<QObject *>(), findNamed(m_window, "pageDrawer"));
    // The heading's text is checked here and its position below, where only the horizontal centre
    // is measured exactly.
    QQuickItem *heading = item("accessDeniedHeading");
    QCOMPARE(heading->property("text").toString(), QStringLiteral("Access Denied"));
    QCOMPARE(item("accessDeniedMessage")->property("text").toString(),
             QStringLiteral("You don't have permission to view orders."));
    // Centred in the body, below the app bar.
    const QPointF centre = heading->mapToScene(QPointF(heading->width() / 2, 0));
    // One pixel of slack for rounding: in the 800 wide window the centre may lie from 399 to 401.
    QVERIFY(qAbs(centre.x() - m_window->width() / 2.0) <= 1);
    QVERIFY(centre.y() > item("customAppBar")->height());
}

// A kit page's bar is the frame's app bar: the page's actions sit among the bar's own and
// its title follows the page after the bar is made.
void TestStateViews::pageAppBarCarriesThePage()
{
    // The column has no object name, so it is reached further down as the parent of the page's
    // bar.
    load(R"(
    Column {
        id: page
        property string pageTitle: "Orders"
        anchors.fill: parent
        PageAppBar {
            objectName: "pageBar"
            width: page.width
            title: page.pageTitle
            actions: [
                ToolIconButton { objectName: "pageAction"; glyph: IconHelper.lucide(0xE038); label: "Act" }
            ]
        }
    }
    )");
    QTRY_VERIFY(item("appBarTitle"));
    QCOMPARE(item("appBarTitle")->property("text").toString(), QStringLiteral("Orders"));
    QVERIFY(item("pageBar")->height() > 0);
    // The outer bar takes its height from the app bar inside it, so a page can place it in a
    // column without giving a height.
    QCOMPARE(item("pageBar")->height(), item("customAppBar")->implicitHeight());
    QVERIFY(item("pageAction"));
    // The action is declared on the page's bar but must be moved into the inner bar's own row of
    // actions.
    QCOMPARE(item("pageAction")->parentItem(), item("appBarActions"));
    QTRY_VERIFY(item("pageAction")->width() > 0 && item("pageAction")->isVisible());

    QQuickItem *column = item("pageBar")->parentItem();
    // The page's property is changed rather than the bar's title, because writing to the title
    // would break the binding under test.
    column->setProperty("pageTitle", QStringLiteral("Lab Tests"));
    QTRY_COMPARE(item("appBarTitle")->property("text").toString(), QStringLiteral("Lab Tests"));
}

// An icon button's tip is a popup of its own, made on the button's first hover (a page's bar
// holds several): it shows the label as plain text, hides as the pointer leaves and is the
// same tip on the next hover. A button without a label makes none.
void TestStateViews::iconButtonTipMadeOnFirstHover()
{
    // The label holds markup on purpose: the tip has to show the tags as letters.
    load(R"(
    Item {
        anchors.fill: parent
        ToolIconButton { objectName: "labelled"; x: 100; y: 100; glyph: IconHelper.lucide(0xE038); label: "<b>Act</b>" }
        ToolIconButton { objectName: "unlabelled"; x: 300; y: 100; glyph: IconHelper.lucide(0xE038) }
    }
    )");
    // Gives window coordinates, which QTest's mouse calls expect.
    const auto centreOf = [](QQuickItem *target) {
        return target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
    };
    // Null both when the button has no hover object and when that object has not made its tip yet.
    const auto tipOf = [](QQuickItem *button) -> QObject * {
        QObject *hover = button ? button->findChild<QObject *>("hoverToolTip") : nullptr;
        return hover ? hover->property("tip").value<QObject *>() : nullptr;
    };
    QQuickItem *labelled = item("labelled");
    QQuickItem *unlabelled = item("unlabelled");
    QTRY_VERIFY(labelled && labelled->width() > 0 && unlabelled && unlabelled->width() > 0);
    // Makes sure the hover object is there, so that the null on the next line really means a tip
    // not made yet.
    QVERIFY(labelled->findChild<QObject *>("hoverToolTip"));
    QCOMPARE(tipOf(labelled), nullptr);

    QTest::mouseMove(m_window, centreOf(labelled));
    QTRY_VERIFY(tipOf(labelled));
    QObject *tip = tipOf(labelled);
    QTRY_VERIFY(tip->property("visible").toBool());
    auto *text = tip->property("contentItem").value<QQuickItem *>();
    QVERIFY(text);
    QCOMPARE(text->property("text").toString(), QStringLiteral("<b>Act</b>"));
    // The format is checked as well as the text, since the text property keeps its tags even when
    // they are read as markup.
    QCOMPARE(text->property("textFormat").toInt(), int(Qt::PlainText));

    // One move does two things: it leaves the first button, whose tip must hide, and hovers over
    // the one without a label.
    QTest::mouseMove(m_window, centreOf(unlabelled));
    QTRY_VERIFY(!tip->property("visible").toBool());
    // A tip that never comes cannot be waited for, so the events get a short while before its
    // absence is checked.
    QTest::qWait(50);
    QCOMPARE(tipOf(unlabelled), nullptr);

    QTest::mouseMove(m_window, centreOf(labelled));
    QTRY_VERIFY(tip->property("visible").toBool());
    // The same pointer as before: the tip was kept while hidden and shown again, not made anew.
    QCOMPARE(tipOf(labelled), tip);
}

// With VELTO_SCREENSHOT_DIR set (run under Xvfb for the committed pictures), saves the
// state views in both themes.
void TestStateViews::screenshots()
{
    const QString dir = qEnvironmentVariable("VELTO_SCREENSHOT_DIR");
    // Skipping keeps ordinary runs from writing pictures, and the report says why.
    if (dir.isEmpty())
        QSKIP("VELTO_SCREENSHOT_DIR is not set");
    for (const bool dark : {false, true}) {
        Theme::instance()->setTheme(dark ? Theme::Dark : Theme::Light);
        // Each theme gets a fresh engine and window, so nothing made under the first theme is
        // carried into the second.
        m_engine = std::make_unique<QQmlEngine>();
        m_engine->addImportPath("qrc:/qt/qml");
        QQmlComponent component(m_engine.get(), QUrl::fromLocalFile(VELTO_STATE_VIEWS_QML));
        // The cast gives null if the file fails to load or its root is not a window; the next line
        // then reports the component's errors.
        m_window = qobject_cast<QQuickWindow *>(component.create());
        QVERIFY2(m_window, qPrintable(component.errorString()));
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        QVERIFY(test::saveWindow(m_window, QStringLiteral("state-views-%1").arg(dark ? "dark" : "light")));
        // The window is deleted before its engine, as in cleanup(), which then finds both already
        // empty.
        delete m_window;
        m_engine.reset();
    }
}

VELTO_TEST_MAIN(TestStateViews)
#include "tst_state_views.moc"
