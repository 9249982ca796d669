// Health icons and app icons: the family-aware lookup, the shipped drawings' form, the
// colour rules of one- and two-colour rendering, and the views, loaded offscreen.
#include "app_icon_data.h"
#include "custom_icon.h"
#include "find_named.h"
#include "fonts.h"
#include "icon_helper.h"
#include "preferences.h"
#include "test_main.h"
#include "theme.h"
#include "velto_icon.h"
#include "view_window.h"

#include <QFontInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <QtQml/QQmlExtensionPlugin>

#include <memory>

using velto::AppIconData;
using velto::IconHelper;
using velto::VeltoIcon;
using velto::VeltoIconData;

namespace {

// The drawing a health answer shows, or "" for a glyph answer.
QString drawingOf(const AppIconData &data)
{
    // The icon is built only to read its drawing's name, so the invalid colour and the size do not
    // matter. A glyph answer has no widget icon and must not be dereferenced.
    return data.widgetIcon() ? data.widgetIcon()->build(QColor(), 24).icon.name : QString();
}

// Opaque pixels of an image, by colour.
QHash<QRgb, int> opaqueColours(const QImage &image)
{
    // Keys are plain RGB: the mask takes the alpha off, so 0xFFFF0000 is counted under 0xFF0000.
    // Partly transparent pixels, such as smoothed edges, are left out because they would add
    // shades no one asked for.
    QHash<QRgb, int> colours;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(argb.pixel(x, y)) == 255)
                ++colours[argb.pixel(x, y) & 0xFFFFFF];
    return colours;
}

// The raw string needs its own delimiter, since texts such as "(AppIcon, tinted)" hold a bracket
// followed by a quote, which would end a plain one. VeltoTest has no import here: grid() puts it
// in when it loads the text. The tests find items by objectName, so those names must stay in step
// with grid().
const char *gridQml = R"QML(
import QtQuick
import QtQuick.Controls
import Velto.Kit
import Velto.Shell

ApplicationWindow {
    id: window
    width: 1200
    height: 760
    visible: true
    color: Theme.colors.scaffoldBackground
    font.family: Theme.fontFamily

    Column {
        x: 16; y: 12
        spacing: 6
        Text { text: "One colour (AppIcon, tinted)"; font.family: Theme.fontFamily; color: Theme.colors.textPrimary; font.pixelSize: 14; font.bold: true }
        Flow {
            objectName: "monoGrid"
            width: window.width - 32
            spacing: 4
            Repeater {
                objectName: "monoIcons"
                model: VeltoTest.drawings
                AppIcon {
                    required property string modelData
                    required property int index
                    iconData: IconHelper.getAppIconData(VeltoTest.nameOf(modelData), "Health")
                    size: 34
                    color: index % 3 === 0 ? Theme.colors.primary : index % 3 === 1 ? Theme.colors.accent : Theme.colors.tertiary
                }
            }
        }
        Text { text: "Two colours (VeltoIcon, primary and secondary)"; font.family: Theme.fontFamily; color: Theme.colors.textPrimary; font.pixelSize: 14; font.bold: true }
        Flow {
            width: window.width - 32
            spacing: 4
            Repeater {
                objectName: "duoIcons"
                model: VeltoTest.drawings
                VeltoIcon {
                    required property string modelData
                    icon: IconHelper.getAppIconData(VeltoTest.nameOf(modelData), "Health").icon
                    size: 34
                    primaryColor: Theme.colors.primary
                    secondaryColor: Theme.colors.tertiary
                }
            }
        }
        Text { text: "Glyph answers, no colour, and the app images with their fallbacks"; font.family: Theme.fontFamily; color: Theme.colors.textPrimary; font.pixelSize: 14; font.bold: true }
        Row {
            spacing: 12
            AppIcon { objectName: "glyphAnswer"; iconData: IconHelper.getAppIconData("activity", "Lucide"); size: 34 }
            AppIcon { objectName: "uncolouredDrawing"; iconData: IconHelper.getAppIconData("activity", "Health"); size: 34 }
            AppIcon { objectName: "fallbackAnswer"; iconData: IconHelper.getAppIconData("heart", ""); size: 34 }
            AppIcon { objectName: "noGlyph"; size: 34 }
            AppLogo { objectName: "logo40"; size: 40 }
            AppLogo { objectName: "logo60"; size: 60 }
            AppLogo { objectName: "logoFallback"; size: 60; source: "qrc:/velto/images/missing.png" }
            AppLogo { size: 40; source: "qrc:/velto/images/missing.png" }
            BrandLogo { objectName: "brandLight"; dark: false }
            Rectangle {
                width: brandDark.width + 16; height: 66; color: "#121826"; radius: 8
                BrandLogo { id: brandDark; objectName: "brandDark"; dark: true; anchors.centerIn: parent }
            }
        }
    }
}
)QML";

} // namespace

// A small singleton for the grid: the drawings and one name that shows each.
class VeltoTest : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList drawings READ drawings CONSTANT)
public:
    QStringList drawings() const { return VeltoIconData::drawingNames(); }
    // Goes backwards through the health map, from a drawing to a name that shows it. The grid
    // needs this because getAppIconData() takes icon names, and these differ from drawing names:
    // the name gastroenterology shows stomach, while the drawing gastroenterology belongs to
    // gi-tract.
    Q_INVOKABLE QString nameOf(const QString &drawing) const
    {
        const auto &map = IconHelper::healthIconsMap();
        QStringList names;
        for (auto it = map.begin(); it != map.end(); ++it)
            if (it.value()->build(QColor(), 0).icon.name == drawing)
                names << it.key();
        // Several names can share a drawing, so sorting makes the pick independent of the map's
        // order: of blood, droplet and leukemia, blood comes first.
        names.sort();
        // value(0) gives an empty string when no name shows the drawing, where at(0) would assert.
        return names.value(0);
    }
};

// Goes from data to pixels: the lookup's answers, the SVG texts behind them, their rendering, and
// at last a QML window that shows them together. The temporary directory lives as long as the test
// object and is removed with it.
class TestAppIcons : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    // The store path is set before fonts and theme are touched, so preferences used from then on
    // go to the temporary directory.
    void initTestCase()
    {
        velto::Preferences::setStorePath(m_dir.filePath("prefs.ini"));
        QVERIFY(velto::loadApplicationFonts());
        // With no transition a theme switch takes effect at once, and a picture of the grid cannot
        // catch colours half way between two themes.
        velto::Theme::instance()->setTransitionDuration(0);
    }

    // Each row expects one of two kinds of answer. A filled drawing column means a drawn icon, and
    // the glyph columns are then not looked at; an empty one means a glyph of that family and code
    // point.
    void getAppIconData_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("drawing");     // a health answer's drawing
        QTest::addColumn<QString>("glyphFamily"); // else a glyph
        QTest::addColumn<int>("codePoint");
        const QString lucide = IconHelper::lucideFamily();
        const QString material = IconHelper::materialFamily();
        // This row and the next two show that different names may lead to one drawing.
        QTest::newRow("health droplet") << "droplet"
                                        << "Health"
                                        << "blood_drop"
                                        << "" << 0;
        QTest::newRow("health blood") << "blood"
                                      << "Health"
                                      << "blood_drop"
                                      << "" << 0;
        QTest::newRow("health leukemia") << "leukemia"
                                         << "Health"
                                         << "blood_drop"
                                         << "" << 0;
        // The family decides: the same name under Lucide, further down, answers with a glyph.
        QTest::newRow("health activity: running") << "activity"
                                                  << "Health"
                                                  << "running"
                                                  << "" << 0;
        QTest::newRow("health gastroenterology: stomach") << "gastroenterology"
                                                          << "Health"
                                                          << "stomach"
                                                          << "" << 0;
        // An icon name and a drawing name can be the same word and mean different things, so the
        // lookup must go through the map and not straight to the drawing.
        QTest::newRow("health gi-tract: the drawing gastroenterology") << "gi-tract"
                                                                       << "Health"
                                                                       << "gastroenterology"
                                                                       << "" << 0;
        QTest::newRow("health shield") << "shield"
                                       << "Health"
                                       << "health"
                                       << "" << 0;
        QTest::newRow("health vaccine") << "vaccine"
                                        << "Health"
                                        << "syringe_vaccine"
                                        << "" << 0;
        QTest::newRow("lucide activity: glyph") << "activity"
                                                << "Lucide"
                                                << "" << lucide << 0xE038;
        // A name the health map lacks is tried in Lucide before giving up, so x gets its own glyph
        // 0xE1B2 and not the fallback 0xE082 of the next row.
        QTest::newRow("health x: Lucide glyph") << "x"
                                                << "Health"
                                                << "" << lucide << 0xE1B2;
        QTest::newRow("health unknown: Lucide fallback") << "no-such-icon"
                                                         << "Health"
                                                         << "" << lucide << 0xE082;
        // Names are matched by case: droplet has a drawing, Droplet has none and ends at the same
        // fallback as an unknown name.
        QTest::newRow("health with capital: Lucide fallback") << "Droplet"
                                                              << "Health"
                                                              << "" << lucide << 0xE082;
        // Without a family the health map is not asked, though it knows droplet. The answer comes
        // from Material, not from Lucide as for an unknown health name.
        QTest::newRow("no family: help") << "droplet"
                                         << ""
                                         << "" << material << 0xE887;
        // The family is matched by case too, so health is treated like no family at all.
        QTest::newRow("lower-case health: help") << "droplet"
                                                 << "health"
                                                 << "" << material << 0xE887;
        QTest::newRow("material shopping_cart") << "shopping_cart"
                                                << "Material"
                                                << "" << material << 0xE8CC;
        // Hyphens are not turned into underscores: only the spelling of the row above finds the
        // cart.
        QTest::newRow("material shopping-cart: help") << "shopping-cart"
                                                      << "Material"
                                                      << "" << material << 0xE887;
    }
    // Asks twice for each row, first by name and family and then through a CustomIcon, and expects
    // both ways to agree.
    void getAppIconData()
    {
        QFETCH(QString, name);
        QFETCH(QString, family);
        QFETCH(QString, drawing);
        QFETCH(QString, glyphFamily);
        QFETCH(int, codePoint);
        const AppIconData data = IconHelper::getAppIconData(name, family);
        QCOMPARE(data.isWidget(), !drawing.isEmpty());
        QCOMPARE(drawingOf(data), drawing);
        // Glyphs are compared only for glyph answers; the row of a drawn icon holds no glyph to
        // compare with.
        if (drawing.isEmpty())
            QCOMPARE(data.glyph(), (velto::IconGlyph{glyphFamily, codePoint}));
        velto::CustomIcon icon;
        icon.name = name;
        // An empty family column is passed as nullopt, so the row without a family also covers a
        // CustomIcon whose family is missing.
        icon.iconFamily = family.isEmpty() ? std::nullopt : std::optional<QString>(family);
        // With a family given, the CustomIcon must get the answer found above. Without one it must
        // get what the name and a null family give.
        QCOMPARE(IconHelper::getAppIconData(icon),
                 data.isWidget() || !family.isEmpty() ? data : IconHelper::getAppIconData(name, QString()));
    }

    // Compares pointers, not contents. Asking twice for one name gives the very object the map
    // holds, and two names keep separate objects even when both show blood_drop.
    void healthAnswersAreTheMapsOwn()
    {
        const auto droplet = IconHelper::getAppIconData("droplet", "Health");
        const auto again = IconHelper::getAppIconData("droplet", "Health");
        const auto blood = IconHelper::getAppIconData("blood", "Health");
        const auto leukemia = IconHelper::getAppIconData("leukemia", "Health");
        QCOMPARE(droplet.widgetIcon(), again.widgetIcon());
        QCOMPARE(droplet.widgetIcon(), IconHelper::healthIconsMap().value("droplet").get());
        QVERIFY(droplet.widgetIcon() != blood.widgetIcon());
        QVERIFY(blood.widgetIcon() != leukemia.widgetIcon());

        const auto &map = IconHelper::healthIconsMap();
        // The totals are fixed on purpose: 161 names lead to 81 drawings. Adding or removing a
        // name or a drawing means changing them here, and a change in drawings also touches the
        // two counts in grid().
        QCOMPARE(map.size(), 161);
        QSet<QString> drawings;
        for (const auto &icon : map)
            drawings.insert(icon->build(QColor(), 0).icon.name);
        QCOMPARE(drawings.size(), 81);
        const QStringList shipped = VeltoIconData::drawingNames();
        // Equal sets rule out both mistakes: a name whose drawing is not shipped, and a shipped
        // drawing no name leads to. The grid relies on the second, since nameOf() would find
        // nothing for such a drawing.
        QCOMPARE(QSet<QString>(shipped.begin(), shipped.end()), drawings);
        // An unknown drawing gives null data that can be asked with isNull().
        QVERIFY(VeltoIconData::named("no_such_drawing").isNull());
    }

    // Three different colours go in, so two swapped arguments would show. The drawing's name is
    // not an input: it belongs to the map's entry, here heart_organ for heart.
    void builderPassesItsInputsOn()
    {
        const auto *widget = IconHelper::getAppIconData("heart", "Health").widgetIcon();
        QVERIFY(widget);
        const auto view = widget->build(Qt::red, 32, Qt::green, Qt::blue);
        QCOMPARE(view.icon.name, QStringLiteral("heart_organ"));
        QCOMPARE(view.color, QColor(Qt::red));
        QCOMPARE(view.primaryColor, QColor(Qt::green));
        QCOMPARE(view.secondaryColor, QColor(Qt::blue));
        QCOMPARE(view.size, 32.0);
        QCOMPARE(VeltoIcon::styleText(VeltoIcon::VeltoIconStyle::outline), QStringLiteral("VeltoIconStyle.outline"));
    }

    // Reads each drawing's three SVG texts as XML and holds them to one form: a 48 by 48 root
    // without a fill of its own, and directly below it nothing but paths.
    void drawingsHaveTheirForm()
    {
        for (const QString &name : VeltoIconData::drawingNames()) {
            const VeltoIconData &icon = VeltoIconData::named(name);
            // Each text is paired with the fills it may use. The two-colour text holds
            // placeholders, which VeltoIcon::document() replaces with real colours, so a fixed
            // colour in it would never follow the caller's.
            const std::pair<QString, QStringList> documents[] = {{icon.mono, {"black"}},
                                                                 {icon.alternateMono, {"black"}},
                                                                 {icon.twoColour, {"__PRIMARY__", "__SECONDARY__"}}};
            for (const auto &[svg, fills] : documents) {
                QXmlStreamReader xml(svg);
                // This step enters the root element. The name and attributes read below belong to
                // it only until the reader moves on.
                QVERIFY2(xml.readNextStartElement(), qPrintable(name));
                QCOMPARE(xml.name(), QLatin1String("svg"));
                QCOMPARE(xml.namespaceUri(), QLatin1String("http://www.w3.org/2000/svg"));
                const auto root = xml.attributes();
                QCOMPARE(root.value("width"), QLatin1String("48"));
                QCOMPARE(root.value("height"), QLatin1String("48"));
                QCOMPARE(root.value("viewBox"), QLatin1String("0 0 48 48"));
                QCOMPARE(root.value("fill"), QLatin1String("none"));
                QSet<QString> used;
                // Returns false at the root's end tag, which ends the loop, but also on broken
                // XML; hence the error check after it.
                while (xml.readNextStartElement()) {
                    QCOMPARE(xml.name(), QLatin1String("path"));
                    const QString fill = xml.attributes().value("fill").toString();
                    QVERIFY2(fills.contains(fill), qPrintable(name + ": " + fill));
                    used.insert(fill);
                    // Moves past the path's end tag. Without it the next read would meet that tag,
                    // return false and end the loop after the first path.
                    xml.skipCurrentElement();
                }
                QVERIFY2(!xml.hasError(), qPrintable(name + ": " + xml.errorString()));
                // Fills outside the list have failed already, so equal sizes mean each permitted
                // one occurs. A two-colour text with only __PRIMARY__ gives 1 against 2 and fails.
                QCOMPARE(used.size(), fills.size()); // a two-colour drawing uses both
            }
        }
    }

    void hex_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("hex");
        QTest::newRow("opaque") << QColor(255, 0, 128) << "#ff0080";
        // The result has six digits whatever the alpha, so transparency cannot travel by this
        // text.
        QTest::newRow("alpha dropped") << QColor(255, 0, 128, 128) << "#ff0080";
        // Each channel takes two digits: 1, 2, 3 must become 010203, not 123.
        QTest::newRow("padded") << QColor(1, 2, 3) << "#010203";
        QTest::newRow("black") << QColor(Qt::black) << "#000000";
        // Half of 255 is 127.5, which becomes 128, or 80 in hex; cutting it off would give 7f.
        QTest::newRow("halves round up") << QColor::fromRgbF(0.5f, 0.5f, 0.5f) << "#808080";
        QTest::newRow("theme primary") << QColor(0xFF0F1F3D) << "#0f1f3d";
    }
    void hex()
    {
        QFETCH(QColor, colour);
        QFETCH(QString, hex);
        QCOMPARE(VeltoIcon::_hex(colour), hex);
    }

    // An invalid QColor stands for a colour not given. The number of colours in the last column
    // also tells the test which drawing to expect: one for the mono text, two for the two-colour
    // text.
    void colourRules_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QColor>("primary");
        QTest::addColumn<QColor>("secondary");
        QTest::addColumn<QList<QRgb>>("shown"); // the opaque colours drawn
        const QColor red(255, 0, 0), green(0, 255, 0), blue(0, 0, 255);
        QTest::newRow("no colour: black") << QColor() << QColor() << QColor() << QList<QRgb>{0x000000};
        QTest::newRow("colour tints the mono drawing") << red << QColor() << QColor() << QList<QRgb>{0xFF0000};
        // Green is given but must not appear: a primary without a secondary does not switch to the
        // two-colour drawing, and red still tints it.
        QTest::newRow("primary alone: still one colour") << red << green << QColor() << QList<QRgb>{0xFF0000};
        QTest::newRow("both: two colours, colour ignored") << red << green << blue << QList<QRgb>{0x00FF00, 0x0000FF};
    }
    void colourRules()
    {
        QFETCH(QColor, colour);
        QFETCH(QColor, primary);
        QFETCH(QColor, secondary);
        QFETCH(QList<QRgb>, shown);
        const VeltoIconData &icon = VeltoIconData::named("blood_drop");
        // The rules are checked in two stages, first on the SVG text chosen and then on the pixels
        // it gives.
        const auto document = VeltoIcon::document(icon, primary, secondary);
        QCOMPARE(document.twoColour, shown.size() == 2);
        // The mono text is expected unchanged even when a colour is given, so the tint is
        // render()'s work and not part of the document. The two-colour text is copied first,
        // because replace() edits in place and the icon is const.
        QCOMPARE(document.svg,
                 shown.size() == 2
                     ? QString(icon.twoColour).replace("__PRIMARY__", "#00ff00").replace("__SECONDARY__", "#0000ff")
                     : icon.mono);
        const auto colours = opaqueColours(VeltoIcon::render(icon, colour, primary, secondary, 96));
        if (shown.size() == 1) {
            // The one colour must be the only opaque one; a single black pixel left under a red
            // tint would fail.
            QCOMPARE(colours.keys(), shown);
        } else {
            // Both fills show in strength (edges of one over the other blend); the tint does not.
            QVERIFY(colours.value(0x00FF00) > 100);
            // The limit of 100 pixels asks for a real area in each colour rather than a few stray
            // pixels. An exact list of colours would not work here because of the blended edges.
            QVERIFY(colours.value(0x0000FF) > 100);
            // Red was passed as the colour, so finding it would mean the tint had been laid over
            // the two-colour drawing.
            QVERIFY(!colours.contains(0xFF0000));
        }
    }

    void grid_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    // Loads the QML text in a real window, once in each theme, and checks what the items hold once
    // they are bound together.
    void grid()
    {
        QFETCH(bool, dark);
        velto::Theme::instance()->setTheme(dark ? velto::Theme::Dark : velto::Theme::Light);
        // Static, because the registration keeps a pointer to the helper and lasts beyond this
        // call. A local object would be gone by the second row.
        static VeltoTest helper;
        qmlRegisterSingletonInstance("VeltoTestHelpers", 1, 0, "VeltoTest", &helper);
        // Declared before the component and the root object, so it is destroyed after them; QML
        // objects must not outlive their engine.
        QQmlEngine engine;
        engine.addImportPath("qrc:/qt/qml");
        QQmlComponent component(&engine);
        // Works on a copy of the text and swaps one import line for three, which brings VeltoTest
        // into scope. The URL gives the text a place for relative paths and error messages.
        component.setData(QByteArray(gridQml).replace("import Velto.Shell",
                                                      "import Velto.Kit\nimport Velto.Shell\nimport VeltoTestHelpers"),
                          QUrl("qrc:/test/Grid.qml"));
        std::unique_ptr<QObject> root(component.create());
        // create() returns null when the text does not compile or an import is missing, and the
        // component's error string then says why.
        QVERIFY2(root, qPrintable(component.errorString()));
        auto *window = qobject_cast<QQuickWindow *>(root.get());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const auto named = [&](const char *name) { return qobject_cast<QQuickItem *>(findNamed(window, name)); };

        // One icon for each shipped drawing, the same 81 as in healthAnswersAreTheMapsOwn(), in
        // both the tinted and the two-colour grid.
        QCOMPARE(findNamed(window, "monoIcons")->property("count").toInt(), 81);
        QCOMPARE(findNamed(window, "duoIcons")->property("count").toInt(), 81);
        // A drawn answer without a colour: no tint (its own black).
        auto *drawn = findNamed(named("uncolouredDrawing"), "veltoIcon");
        QVERIFY(drawn);
        // An invalid colour is how not given looks in C++. Black set by default would look the
        // same on screen but would be a tint.
        QVERIFY(!drawn->property("color").value<QColor>().isValid());
        // The same answer as in the lookup rows: activity under Health is the running figure.
        QCOMPARE(drawn->property("icon").value<VeltoIconData>().name, QStringLiteral("running"));
        // The drawn part exists inside an AppIcon for a glyph answer as well, so the check is that
        // it stays hidden, not that it is absent.
        QVERIFY(!qobject_cast<QQuickItem *>(findNamed(named("glyphAnswer"), "veltoIcon"))->isVisible());
        // An icon without a glyph still measures its text: in the icon font, not in whatever
        // the system makes of an empty family (a font loaded for nothing).
        const auto glyphText = named("noGlyph")->childItems().constFirst();
        // Asked by class name, since QQuickText is a private Qt class without a public header.
        QVERIFY(glyphText->inherits("QQuickText"));
        // QFontInfo tells which font is really used after matching, where QFont would only repeat
        // the family asked for. Case is levelled on both sides.
        QCOMPARE(QFontInfo(glyphText->property("font").value<QFont>()).family().toLower(),
                 IconHelper::lucideFamily().toLower());
        // The shipped images load; a missing one shows the drawn fallback.
        QTRY_VERIFY(!named("logo40")->property("showsFallback").toBool());
        QVERIFY(!named("logo60")->property("showsFallback").toBool());
        // The fallback is waited for, as a failed load may be reported only after the item has
        // been created.
        QTRY_VERIFY(named("logoFallback")->property("showsFallback").toBool());
        QTRY_COMPARE(named("brandLight")->property("status").toInt(), 1); // Image.Ready
        QCOMPARE(named("brandDark")->property("status").toInt(), 1);

        // Pictures are saved only when the variable names a directory; the checks above run either
        // way. The theme is part of the file name, so the two rows do not overwrite each other.
        const QString dir = qEnvironmentVariable("VELTO_SCREENSHOT_DIR");
        if (!dir.isEmpty()) {
            QVERIFY(velto::test::saveWindow(window, QStringLiteral("health-icons-%1").arg(dark ? "dark" : "light")));
        }
        // Leaves the light theme behind for what runs next; each row sets its own theme at the
        // start.
        velto::Theme::instance()->setTheme(velto::Theme::Light);
    }
};

VELTO_TEST_MAIN(TestAppIcons)
#include "tst_app_icons.moc"
