/*
 * Compares the kit's gradient, pixel by pixel, with a reference painted by QPainter. One test
 * calls DiagonalGradient::picture() directly for several shapes; the others open the sign-in
 * background in a window and grab its frames. The expected colours are read from the shared Theme
 * at the moment of the call, so the theme must be set before them. A counter on the item shows
 * when its picture was made again.
 */
#include "diagonal_gradient.h"
#include "fonts.h"
#include "preferences.h"
#include "test_main.h"
#include "theme.h"
#include "view_window.h"

#include <QLinearGradient>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace velto;

namespace {

// The base lies under the gradient; the other three are its stops at 0, 0.5 and 1, and may be
// translucent.
struct BackdropStops
{
    QColor base, start, middle, end;
};

// The look to keep: QPainter's own linear gradient along (0, 0)-(w, h) over the base, as
// the software renderer draws a Shape's gradient.
QImage paintedBackdrop(QSize size, const BackdropStops &stops)
{
    // RGB32 has no alpha, so translucent stops are blended into the base and the result is opaque.
    QImage image(size, QImage::Format_RGB32);
    image.fill(stops.base);
    QPainter painter(&image);
    // The line ends at (width, height), one past the last pixel, so even the last corner falls
    // just short of the end stop.
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, stops.start);
    gradient.setColorAt(0.5, stops.middle);
    gradient.setColorAt(1, stops.end);
    painter.fillRect(QRect(QPoint(), size), gradient);
    return image;
}

// "" when every pixel of `got` is within one step of each channel of `want`, else where not.
QString backdropDifference(const QImage &gotImage, const QImage &wantImage)
{
    // Sizes are compared first, since the loop reads both images with the bounds of one.
    if (gotImage.size() != wantImage.size())
        return QStringLiteral("size %1x%2, expected %3x%4")
            .arg(gotImage.width())
            .arg(gotImage.height())
            .arg(wantImage.width())
            .arg(wantImage.height());
    // A grabbed frame may come in another format; after conversion each pixel is a 32-bit QRgb, as
    // the casts below need.
    const QImage got = gotImage.convertToFormat(QImage::Format_RGB32);
    const QImage want = wantImage.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < got.height(); ++y) {
        const auto *g = reinterpret_cast<const QRgb *>(got.constScanLine(y));
        const auto *w = reinterpret_cast<const QRgb *>(want.constScanLine(y));
        for (int x = 0; x < got.width(); ++x) {
            // One step per channel is allowed for rounding: 0x80 against 0x81 passes, against 0x82
            // it doesn't.
            if (std::abs(qRed(g[x]) - qRed(w[x])) > 1 || std::abs(qGreen(g[x]) - qGreen(w[x])) > 1 ||
                std::abs(qBlue(g[x]) - qBlue(w[x])) > 1)
                return QStringLiteral("(%1, %2): %3, expected %4")
                    .arg(x)
                    .arg(y)
                    .arg(QColor(g[x]).name(), QColor(w[x]).name());
        }
    }
    return {};
}

// The sign-in screens' background in the theme now shown.
BackdropStops signInBackdropStops()
{
    const Theme *theme = Theme::instance();
    const SemanticColors colors = theme->colors();
    // In the dark theme the first two stops are equal, so the first half is flat and the colour
    // changes only towards the far corner.
    if (theme->dark())
        return {colors.scaffoldBackground, theme->scheme().surface, theme->scheme().surface, QColor(0x0F1F3D)};
    return {colors.scaffoldBackground, withOpacity(colors.backgroundSoft, 0.3), withOpacity(colors.primary, 0.1),
            Qt::white};
}

} // namespace

// The kit's diagonal gradient: its picture against QPainter's gradient, and the sign-in
// screens' background drawn with it offscreen, made again only when something changed.
class TestDiagonalGradient : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void picture_data();
    void picture();
    void signInBackground_data();
    void signInBackground();
    void madeAgainOnlyWhenChanged();

private:
    void open(QSize size);
    // Null when the item is missing or isn't a DiagonalGradient; open() checks this before the
    // tests use it.
    DiagonalGradient *background() const { return qobject_cast<DiagonalGradient *>(m_view.item("background")); }
    QImage frame() const { return m_view.window()->grabWindow(); }

    QTemporaryDir m_dir;
    test::ViewWindow m_view;
};

void TestDiagonalGradient::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The store is moved to the temporary folder before this test first touches Theme.
    Preferences::setStorePath(m_dir.filePath("preferences.ini"));
    QVERIFY(loadApplicationFonts());
    // Without a transition, a frame grabbed right after setTheme() has the final colours, not ones
    // halfway.
    Theme::instance()->setTransitionDuration(0);
}

// Runs after every row. The theme is shared, so a dark one left behind would change the start of
// the next test.
void TestDiagonalGradient::cleanup()
{
    m_view.close();
    Theme::instance()->setTheme(Theme::Light);
}

void TestDiagonalGradient::open(QSize size)
{
    QString error;
    // A translucent spot above it: changing it has the renderer paint the background under it.
    QVERIFY2(m_view.openInline("AuthBackground { objectName: 'background'; anchors.fill: parent }\n"
                               "Rectangle { objectName: 'spot'; x: 100; y: 100; width: 40; height: 40;"
                               " color: '#80ff0000'; visible: false }",
                               size, &error),
             qPrintable(error));
    // The window must be exposed before its frames are grabbed or counted.
    QVERIFY(QTest::qWaitForWindowExposed(m_view.window()));
    QVERIFY(background());
}

void TestDiagonalGradient::picture_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QColor>("start");
    QTest::addColumn<QColor>("middle");
    QTest::addColumn<QColor>("end");

    // These alphas match the light theme's opacities: 0.3 × 255 = 76.5, about 77, and 0.1 × 255 =
    // 25.5, about 26.
    const QColor soft = QColor::fromRgb(0x64, 0x74, 0x8B, 77);
    const QColor tint = QColor::fromRgb(0x1E, 0x3A, 0x8A, 26);
    QTest::newRow("wide window, translucent stops") << QSize(1280, 800) << soft << tint << QColor(Qt::white);
    QTest::newRow("tall window: one line per column") << QSize(420, 900) << soft << tint << QColor(Qt::white);
    QTest::newRow("square, opaque stops")
        << QSize(301, 301) << QColor(0x1E293B) << QColor(0x1E293B) << QColor(0x0F1F3D);
    // One pixel high, with a fully transparent end stop, so the base shows more and more towards
    // the right.
    QTest::newRow("a line of pixels") << QSize(640, 1) << QColor(Qt::red) << QColor(0, 0, 255, 128)
                                      << QColor(Qt::transparent);
    QTest::newRow("a column of pixels") << QSize(1, 480) << QColor(Qt::red) << QColor(0, 0, 255, 128)
                                        << QColor(Qt::black);
}

void TestDiagonalGradient::picture()
{
    QFETCH(QSize, size);
    QFETCH(QColor, start);
    QFETCH(QColor, middle);
    QFETCH(QColor, end);

    const QColor base(0xF8FAFC);
    const QImage made = DiagonalGradient::picture(size, base, start, middle, end);
    // The base is opaque, so the picture needs no alpha channel.
    QVERIFY(!made.hasAlphaChannel());
    const QString off = backdropDifference(made, paintedBackdrop(size, {base, start, middle, end}));
    QVERIFY2(off.isEmpty(), qPrintable(off));
}

void TestDiagonalGradient::signInBackground_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void TestDiagonalGradient::signInBackground()
{
    QFETCH(bool, dark);

    // Set before the window opens, so its first picture already has this theme's colours.
    Theme::instance()->setTheme(dark ? Theme::Dark : Theme::Light);
    open({1280, 800});
    const QImage shown = frame();
    const QImage want = paintedBackdrop(shown.size(), signInBackdropStops());
    const QString off = backdropDifference(shown, want);
    QVERIFY2(off.isEmpty(), qPrintable(off));
    // The corners carry the first and last stops over the screen background.
    QVERIFY(shown.pixelColor(0, 0) != shown.pixelColor(1279, 799));
}

void TestDiagonalGradient::madeAgainOnlyWhenChanged()
{
    open({900, 700});
    QQuickWindow *window = m_view.window();
    DiagonalGradient *item = background();
    // The count is awaited because the first picture may be made only when a frame is drawn.
    QTRY_COMPARE(item->pictures(), 1);

    // Frames that paint it again under a changing spot copy the same picture.
    QQuickItem *spot = m_view.item("spot");
    QVERIFY(spot);
    spot->setVisible(true);
    QSignalSpy frames(window, &QQuickWindow::frameSwapped);
    // Each colour differs from the one before, red at the start included, so every step forces a
    // new frame. Waiting for each frame keeps the changes from merging into one.
    for (const char *colour : {"#8000ff00", "#800000ff", "#80ff0000"}) {
        spot->setProperty("color", QColor(colour));
        QVERIFY(frames.wait());
    }
    QCOMPARE(item->pictures(), 1);
    // Hidden again because the comparisons below cover every pixel, and the spot would count as a
    // difference.
    spot->setVisible(false);

    window->resize(600, 820);
    // The item follows the window through its anchors once the resize is handled; a frame grabbed
    // earlier could have the old size.
    QTRY_COMPARE(item->size(), QSizeF(600, 820));
    QImage shown = frame();
    QString off = backdropDifference(shown, paintedBackdrop({600, 820}, signInBackdropStops()));
    QVERIFY2(off.isEmpty(), qPrintable(off));
    // The new size costs exactly one more picture.
    QCOMPARE(item->pictures(), 2);

    Theme::instance()->setTheme(Theme::Dark);
    shown = frame();
    off = backdropDifference(shown, paintedBackdrop({600, 820}, signInBackdropStops()));
    QVERIFY2(off.isEmpty(), qPrintable(off));
    // A theme change must make at least one new picture, but the exact number isn't fixed.
    QVERIFY(item->pictures() >= 3);
}

VELTO_TEST_MAIN(TestDiagonalGradient)
#include "tst_diagonal_gradient.moc"
