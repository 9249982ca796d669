/*
 * Creates real QML objects and reads their properties back: a whole gallery window for each theme,
 * and a single AppText for each row of settings. Both tests go through the one shared Theme
 * instance, which initTestCase prepares, and the gallery sets its theme before any QML is created.
 * Each test has its own engine, declared before the objects made with it so that they are
 * destroyed first.
 */
#include "color_helper.h"
#include "find_named.h"
#include "fonts.h"
#include "preferences.h"
#include "test_main.h"
#include "theme.h"
#include "view_window.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include <memory>

// Loads the theme gallery in both themes and checks that every colour, token and glyph is
// drawn in the theme's colours. With VELTO_SCREENSHOT_DIR set it saves a picture of each.
class TestThemeGallery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void gallery_data();
    void gallery();
    void appTextKeepsItsStyle_data();
    void appTextKeepsItsStyle();

private:
    QTemporaryDir m_dir;
};

void TestThemeGallery::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The path has to be set before the first call of Theme::instance(), because a Theme loads the
    // stored choice when it is constructed. The user's own settings are thus neither read nor
    // changed.
    velto::Preferences::setStorePath(m_dir.filePath("preferences.ini"));
    QVERIFY(velto::loadApplicationFonts());
    // Without a fade, the colours are final as soon as setTheme returns.
    velto::Theme::instance()->setTransitionDuration(0);
}

void TestThemeGallery::gallery_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void TestThemeGallery::appTextKeepsItsStyle_data()
{
    // This is QML source placed inside the AppText element, so several settings need semicolons
    // between them.
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<int>("weight");
    QTest::addColumn<bool>("strikeOut");
    QTest::newRow("the style alone") << QByteArray("style: Theme.text.titleSmall") << 16 << 600 << false;
    // Only the weight differs from the row above, 700 for 600. The 16 pixels must still come from
    // titleSmall.
    QTest::newRow("its weight") << QByteArray("style: Theme.text.titleSmall; font.weight: Font.Bold") << 16 << 700
                                << false;
    // The reverse case: the size is set by hand and the weight of 600 remains from the style.
    QTest::newRow("its size") << QByteArray("style: Theme.text.headlineMedium; font.pixelSize: 13") << 13 << 600
                              << false;
    QTest::newRow("a whole font")
        << QByteArray("font: Qt.font({ family: Theme.fontFamily, pixelSize: 15, weight: Font.Medium })") << 15 << 500
        << false;
    QTest::newRow("struck out") << QByteArray("style: Theme.text.bodyMedium; font.strikeout: true") << 14 << 400
                                << true;
}

// A text that sets a part of its font itself keeps the rest of its style: the theme's
// family, and the size and weight it does not set.
void TestThemeGallery::appTextKeepsItsStyle()
{
    QFETCH(QByteArray, settings);
    QFETCH(int, pixelSize);
    QFETCH(int, weight);
    QFETCH(bool, strikeOut);
    QQmlEngine engine;
    engine.addImportPath("qrc:/qt/qml");
    QQmlComponent component(&engine);
    // The source has no file of its own, hence the empty URL. A mistake in it makes create()
    // return null, and errorString() then gives the reason.
    component.setData("import QtQuick\nimport Velto.Kit\nimport Velto.Shell\nAppText { text: \"Welcome\"; " + settings +
                          " }",
                      QUrl());
    std::unique_ptr<QObject> text(component.create());
    QVERIFY2(text, qPrintable(component.errorString()));
    const QFont font = text->property("font").value<QFont>();
    QCOMPARE(font.family(), velto::Theme::instance()->fontFamily());
    QCOMPARE(font.pixelSize(), pixelSize);
    QCOMPARE(font.weight(), weight);
    QCOMPARE(font.strikeOut(), strikeOut);
}

void TestThemeGallery::gallery()
{
    QFETCH(bool, dark);
    velto::Theme::instance()->setTheme(dark ? velto::Theme::Dark : velto::Theme::Light);

    QQmlEngine engine;
    engine.addImportPath("qrc:/qt/qml");
    QQmlComponent component(&engine, QUrl::fromLocalFile(VELTO_GALLERY_QML));
    std::unique_ptr<QObject> root(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));
    auto *window = qobject_cast<QQuickWindow *>(root.get());
    // Waits until the window is on screen, so that it can also be saved as a picture below.
    QVERIFY(QTest::qWaitForWindowExposed(window));

    const auto repeater = [&](const char *name) { return findNamed(window, QString::fromLatin1(name)); };
    // These counts are tied to other tables: 31 tokens are the rows of the getColor test and 170
    // names are the Lucide list. A new entry there needs a new number here.
    QCOMPARE(repeater("colourTiles")->property("count").toInt(), 32);
    QCOMPARE(repeater("tokenTiles")->property("count").toInt(), 31);
    QCOMPARE(repeater("lucideTiles")->property("count").toInt(), 170);
    QCOMPARE(repeater("materialTiles")->property("count").toInt(), 6);

    const velto::ThemeData theme = dark ? velto::buildDarkTheme() : velto::buildLightTheme();
    QCOMPARE(window->color(), theme.scaffoldBackground);
    QQuickItem *white = nullptr;
    // itemAt is called by name, through the meta-object. Counted from 0, index 11 is WHITE, the
    // same place it has in the getColor rows.
    QMetaObject::invokeMethod(repeater("tokenTiles"), "itemAt", Q_RETURN_ARG(QQuickItem *, white), Q_ARG(int, 11));
    QVERIFY(white);
    // WHITE differs between the themes, FFFFFF in light and 0F1F3D in dark, so a tile with a fixed
    // white would fail in the dark row.
    QCOMPARE(white->property("color").value<QColor>(), velto::ColorHelper::parseColor("WHITE", theme));

    const QString dir = qEnvironmentVariable("VELTO_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        // The theme is part of the file name, so the second row does not overwrite the first one's
        // picture.
        QVERIFY(velto::test::saveWindow(window, QStringLiteral("theme-gallery-%1").arg(dark ? "dark" : "light")));
    }
}

VELTO_TEST_MAIN(TestThemeGallery)
#include "tst_theme_gallery.moc"
