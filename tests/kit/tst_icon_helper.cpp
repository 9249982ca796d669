/*
 * Checks which glyph an icon name and family lead to, and that the shipped fonts can draw the
 * glyphs. The two lookup tests run from tables of names with fixed code points, many of them names
 * that must miss. The last test loads the real fonts and walks the name lists that IconHelper
 * gives out, so a name added there is checked against the font without a new row.
 */
#include "custom_icon.h"
#include "fonts.h"
#include "icon_helper.h"
#include "test_main.h"

#include <QFont>
#include <QRawFont>
#include <QTest>

using velto::IconHelper;

class TestIconHelper : public QObject
{
    Q_OBJECT

private slots:
    void getLucideIcon_data();
    void getLucideIcon();
    void getIcon_data();
    void getIcon();
    void shippedFontsDrawEveryGlyph();
    // A view shows a glyph only when its text is not empty.
    void emptyGlyphHasNoText() { QVERIFY(velto::IconGlyph{}.text().isEmpty()); }
};

void TestIconHelper::getLucideIcon_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("codePoint");

    QTest::newRow("layout-dashboard") << "layout-dashboard" << 0xE1C1;
    QTest::newRow("absent name") << QString() << 0xE082;
    QTest::newRow("empty name") << "" << 0xE082;
    // Names match exactly. A capital letter, an underscore for a hyphen or a leading space is
    // enough to miss.
    QTest::newRow("capital first letter") << "Layout-dashboard" << 0xE082;
    QTest::newRow("underscores") << "layout_dashboard" << 0xE082;
    QTest::newRow("leading space") << " activity" << 0xE082;
    // This name has the same code point as the fallback, so the code point alone cannot tell this
    // hit from a miss.
    QTest::newRow("help-circle is the fallback glyph") << "help-circle" << 0xE082;
    QTest::newRow("x") << "x" << 0xE1B2;
    QTest::newRow("building-x shares building-2") << "building-x" << 0xE290;
    QTest::newRow("suffixed name") << "calendar-arrow-right-2" << 0xE304;
    QTest::newRow("activity") << "activity" << 0xE038;
    QTest::newRow("badge-percent") << "badge-percent" << 0xE479;
    QTest::newRow("qrcode (UPI payments)") << "qrcode" << 0xE1DF;
    QTest::newRow("smartphone (online payments)") << "smartphone" << 0xE163;
}

void TestIconHelper::getLucideIcon()
{
    QFETCH(QString, name);
    QFETCH(int, codePoint);
    const velto::IconGlyph glyph = IconHelper::getLucideIcon(name);
    QCOMPARE(glyph.family, IconHelper::lucideFamily());
    QCOMPARE(glyph.codePoint, codePoint);
    // The code points lie in the Private Use Area below 0x10000, so one QChar holds the whole
    // glyph and no surrogate pair is needed.
    QCOMPARE(glyph.text(), QString(QChar(codePoint)));
}

void TestIconHelper::getIcon_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("lucide");
    QTest::addColumn<int>("codePoint");

    QTest::newRow("lucide truck") << "truck"
                                  << "Lucide" << true << 0xE194;
    QTest::newRow("lucide unknown") << "no-such-icon"
                                    << "Lucide" << true << 0xE082;
    QTest::newRow("lucide home") << "home"
                                 << "Lucide" << true << 0xE0F5;
    // Each family has its own names: Material knows "user" but not "person".
    QTest::newRow("material user is person") << "user"
                                             << "Material" << false << 0xE7FD;
    QTest::newRow("material person is unknown") << "person"
                                                << "Material" << false << 0xE887;
    QTest::newRow("material shopping_cart") << "shopping_cart"
                                            << "Material" << false << 0xE8CC;
    // Only the exact family "Lucide" leads to the Lucide table. Another family, none at all or
    // "lucide" in lower case goes to Material, where "droplet" and "truck" are unknown.
    QTest::newRow("health family") << "droplet"
                                   << "Health" << false << 0xE887;
    QTest::newRow("absent family") << "truck" << QString() << false << 0xE887;
    QTest::newRow("absent name") << QString() << "Lucide" << true << 0xE082;
    QTest::newRow("family in lower case") << "truck"
                                          << "lucide" << false << 0xE887;
}

void TestIconHelper::getIcon()
{
    QFETCH(QString, name);
    QFETCH(QString, family);
    QFETCH(bool, lucide);
    QFETCH(int, codePoint);
    const velto::IconGlyph glyph = IconHelper::getIcon(name, family);
    QCOMPARE(glyph.family, lucide ? IconHelper::lucideFamily() : IconHelper::materialFamily());
    QCOMPARE(glyph.codePoint, codePoint);

    // A record's icon reference: absent members are read as unknown ones.
    velto::CustomIcon icon;
    // A null value in the row leaves the member unset, so the record form of the lookup is tried
    // with members that are really absent and not merely empty.
    if (!name.isNull())
        icon.name = name;
    if (!family.isNull())
        icon.iconFamily = family;
    icon.codePoint = 0xE000; // plays no part in the lookup
    // The whole glyph is compared, so both forms of getIcon must agree on family and code point.
    QCOMPARE(IconHelper::getIcon(icon), glyph);
}

// The shipped fonts hold every glyph that the lookups answer.
void TestIconHelper::shippedFontsDrawEveryGlyph()
{
    // The fonts must be registered before a QFont asks for them by family. Otherwise Qt quietly
    // substitutes another font, which the family name checks below would reveal.
    QVERIFY(velto::loadApplicationFonts());
    QFont lucideFont(IconHelper::lucideFamily());
    QFont materialFont(IconHelper::materialFamily());
    const QRawFont lucide = QRawFont::fromFont(lucideFont);
    const QRawFont material = QRawFont::fromFont(materialFont);
    QCOMPARE(lucide.familyName().toLower(), QString("lucide"));
    QCOMPARE(material.familyName(), QString("Material Icons"));

    const QStringList names = IconHelper::lucideNames();
    QCOMPARE(names.size(), 170);
    QSet<int> distinct;
    for (const QString &name : names) {
        const int cp = IconHelper::getLucideIcon(name).codePoint;
        distinct.insert(cp);
        QVERIFY2(lucide.supportsCharacter(char32_t(cp)), qPrintable(name));
    }
    // 170 names lead to 155 code points, since some names share a glyph. Adding a name changes the
    // first count, and the second only if its glyph is new.
    QCOMPARE(distinct.size(), 155);
    const QStringList materialNames = IconHelper::materialNames() << "other";
    for (const QString &name : materialNames) {
        const int cp = IconHelper::getIcon(name, "Material").codePoint;
        QVERIFY2(material.supportsCharacter(char32_t(cp)), qPrintable(name));
    }
}

// QFont and QRawFont need a GUI application, so this test does not use the guiless main.
VELTO_TEST_MAIN(TestIconHelper)
#include "tst_icon_helper.moc"
