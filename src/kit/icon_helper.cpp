/*
 * Turns icon names into glyphs of two icon fonts, falling back to a fixed glyph when a name or
 * family is unknown, so a lookup has no failure result to handle. A request with a family is
 * routed by that family to one of two name tables, each a hash built on first use and only read
 * afterwards. The Lucide names start as a flat array, which feeds the hash for lookups and is also
 * walked directly to list the names in table order. The Material names exist only as a hash, so
 * their listing has no fixed order.
 */
#include "icon_helper.h"

#include "custom_icon.h"

#include <QHash>
#include <QStringList>

#include <utility>

using namespace Qt::StringLiterals;

namespace velto {

namespace {

// Several names share one glyph ("send", "send-2", "send-horizontal"); the suffixed names
// are further names for the glyph of the name without the suffix.
const std::pair<QString, int> lucideTable[] = {
    {u"layout-dashboard"_s, 0xE1C1},
    {u"phone"_s, 0xE133},
    {u"lock"_s, 0xE10B},
    {u"file-plus"_s, 0xE0C9},
    {u"phone-call"_s, 0xE134},
    {u"unlock"_s, 0xE10C},
    {u"file-check"_s, 0xE0C1},
    {u"message-circle"_s, 0xE116},
    {u"info"_s, 0xE0F9},
    {u"credit-card"_s, 0xE0AA},
    {u"bell"_s, 0xE059},
    {u"help-circle"_s, 0xE082},
    {u"loader"_s, 0xE109},
    {u"send-2"_s, 0xE152},
    {u"chevron-left"_s, 0xE06E},
    {u"alert-circle"_s, 0xE077},
    {u"copy"_s, 0xE09E},
    {u"chevron-right"_s, 0xE06F},
    {u"clock"_s, 0xE087},
    {u"map-pin-2"_s, 0xE111},
    {u"chevron-up"_s, 0xE070},
    {u"building-2"_s, 0xE290},
    {u"user-round"_s, 0xE19F},
    {u"chevron-down"_s, 0xE06D},
    {u"building-x"_s, 0xE290},
    {u"clipboard-list"_s, 0xE086},
    {u"arrow-left"_s, 0xE048},
    {u"calendar-check"_s, 0xE2B7},
    {u"file-heart"_s, 0xE31B},
    {u"arrow-right"_s, 0xE049},
    {u"calendar-clock"_s, 0xE304},
    {u"receipt"_s, 0xE3D3},
    {u"arrow-up"_s, 0xE04A},
    {u"calendar-arrow-right"_s, 0xE304},
    {u"file-badge-3"_s, 0xE30F},
    {u"arrow-down"_s, 0xE042},
    {u"user-search"_s, 0xE1A2},
    {u"history"_s, 0xE1F5},
    {u"more-horizontal"_s, 0xE0B6},
    {u"user-check"_s, 0xE1A0},
    {u"timer"_s, 0xE1E0},
    {u"more-vertical"_s, 0xE0B7},
    {u"user-minus"_s, 0xE1A1},
    {u"alert-triangle"_s, 0xE193},
    {u"external-link"_s, 0xE0B9},
    {u"user-plus"_s, 0xE1A2},
    {u"arrow-up-circle"_s, 0xE07B},
    {u"link"_s, 0xE102},
    {u"truck"_s, 0xE194},
    {u"notebook-pen"_s, 0xE303},
    {u"upload"_s, 0xE19E},
    {u"map-pin"_s, 0xE111},
    {u"indian-rupee"_s, 0xE0F8},
    {u"printer"_s, 0xE141},
    {u"activity"_s, 0xE038},
    {u"percent"_s, 0xE132},
    {u"bookmark"_s, 0xE060},
    {u"circle-check-big"_s, 0xE226},
    {u"download"_s, 0xE0B2},
    {u"bell-ring"_s, 0xE224},
    {u"circle-x"_s, 0xE084},
    {u"share-2"_s, 0xE156},
    {u"bell-off"_s, 0xE05A},
    {u"user-x"_s, 0xE1A3},
    {u"star"_s, 0xE176},
    {u"mail"_s, 0xE10F},
    {u"droplets"_s, 0xE0B5},
    {u"star-off"_s, 0xE2B0},
    {u"mail-open"_s, 0xE363},
    {u"package-check"_s, 0xE266},
    {u"headphones"_s, 0xE0F1},
    {u"star-half"_s, 0xE20B},
    {u"package-x"_s, 0xE26A},
    {u"list-ordered"_s, 0xE1D1},
    {u"thumbs-up"_s, 0xE18A},
    {u"flask-conical"_s, 0xE0D5},
    {u"refresh-cw-2"_s, 0xE145},
    {u"thumbs-down"_s, 0xE189},
    {u"file-clock"_s, 0xE315},
    {u"check"_s, 0xE06C},
    {u"award"_s, 0xE04F},
    {u"file-check-2"_s, 0xE0C2},
    {u"check-circle"_s, 0xE07C},
    {u"crown"_s, 0xE1D6},
    {u"refresh-cw"_s, 0xE145},
    {u"x"_s, 0xE1B2},
    {u"tag"_s, 0xE17F},
    {u"scan-eye"_s, 0xE0BA},
    {u"plus"_s, 0xE13D},
    {u"hash"_s, 0xE0EF},
    {u"eye-off"_s, 0xE0BB},
    {u"minus"_s, 0xE11C},
    {u"hourglass"_s, 0xE296},
    {u"stethoscope"_s, 0xE2F1},
    {u"eye"_s, 0xE0BA},
    {u"alarm-clock"_s, 0xE03A},
    {u"send-horizontal"_s, 0xE152},
    {u"search"_s, 0xE151},
    {u"circle"_s, 0xE076},
    {u"file-text"_s, 0xE0CC},
    {u"filter"_s, 0xE0DC},
    {u"droplet"_s, 0xE0B4},
    {u"file-output"_s, 0xE0C8},
    {u"settings"_s, 0xE154},
    {u"microscope"_s, 0xE2E4},
    {u"file-badge"_s, 0xE30F},
    {u"home"_s, 0xE0F5},
    {u"dna"_s, 0xE393},
    {u"file-down"_s, 0xE318},
    {u"user"_s, 0xE19F},
    {u"brain"_s, 0xE3C6},
    {u"badge-check"_s, 0xE241},
    {u"users"_s, 0xE1A4},
    {u"heart"_s, 0xE0F2},
    {u"pause-circle"_s, 0xE07F},
    {u"phone-incoming"_s, 0xE136},
    {u"heart-pulse"_s, 0xE36E},
    {u"ban"_s, 0xE051},
    {u"phone-outgoing"_s, 0xE139},
    {u"syringe"_s, 0xE2F2},
    {u"timer-off"_s, 0xE249},
    {u"map"_s, 0xE110},
    {u"pill"_s, 0xE3BD},
    {u"archive"_s, 0xE041},
    {u"navigation"_s, 0xE123},
    {u"thermometer"_s, 0xE186},
    {u"play-circle"_s, 0xE080},
    {u"calendar"_s, 0xE063},
    {u"scan-face"_s, 0xE371},
    {u"send"_s, 0xE152},
    {u"file"_s, 0xE0C0},
    {u"scan-line"_s, 0xE258},
    {u"user-cog"_s, 0xE342},
    {u"folder"_s, 0xE0D7},
    {u"badge-percent"_s, 0xE479},
    {u"calendar-arrow-right-2"_s, 0xE304},
    {u"folder-open"_s, 0xE247},
    {u"shopping-cart"_s, 0xE15C},
    {u"flask-conical-2"_s, 0xE0D5},
    {u"building"_s, 0xE1CC},
    {u"shopping-bag"_s, 0xE15B},
    {u"file-badge-2"_s, 0xE30F},
    {u"package"_s, 0xE129},
    {u"wallet"_s, 0xE204},
    {u"play-circle-2"_s, 0xE080},
    {u"shield"_s, 0xE158},
    {u"banknote"_s, 0xE052},
    // The default icons of the UPI and online payment methods.
    {u"qrcode"_s, 0xE1DF},
    {u"smartphone"_s, 0xE163},
    {u"pause-circle-2"_s, 0xE07F},
    {u"shield-check"_s, 0xE1FF},
    // Glyphs the screens draw by name.
    {u"arrow-up-right"_s, 0xE04D},
    {u"coins"_s, 0xE097},
    {u"inbox"_s, 0xE0F7},
    {u"log-in"_s, 0xE10D},
    {u"log-out"_s, 0xE10E},
    {u"rotate-ccw"_s, 0xE148},
    {u"trending-up"_s, 0xE191},
    {u"zap"_s, 0xE1B4},
    {u"landmark"_s, 0xE23A},
    {u"file-bar-chart"_s, 0xE311},
    {u"test-tubes"_s, 0xE407},
    {u"circle-user-round"_s, 0xE461},
    {u"chevrons-left"_s, 0xE072},
    {u"chevrons-right"_s, 0xE073},
    {u"sun"_s, 0xE178},
    {u"moon"_s, 0xE11E},
    {u"edit"_s, 0xE172},
    {u"trash-2"_s, 0xE18E},
    {u"wrench"_s, 0xE1B1},
};

// Gives the Lucide names as a hash, so a lookup does not scan the whole array. The reference stays
// valid between calls because the hash is a static that is never changed once built.
const QHash<QString, int> &lucideByName()
{
    // Filled once, by the first call, and never refreshed. That call must therefore come after
    // lucideTable itself is initialised, which matters for code run from another file's static
    // initialisers.
    static const QHash<QString, int> table = [] {
        QHash<QString, int> t;
        // Insert overwrites, so if a name were listed twice the later row would win. Many names to
        // one code point is fine: "send" and "send-2" both give 0xE152.
        for (const auto &[name, codePoint] : lucideTable)
            t.insert(name, codePoint);
        return t;
    }();
    return table;
}

// Same contract as lucideByName(), but the entries are written straight into the hash and do not
// depend on another static.
const QHash<QString, int> &materialByName()
{
    // Keys of more than one word use underscores here and hyphens in the Lucide table:
    // "shopping_cart" is found here, "shopping-cart" only there. A name in both tables has a
    // different code point in each, such as "home" with 0xE88A here and 0xE0F5 in Lucide, so a
    // code point must stay paired with its own font.
    static const QHash<QString, int> table{
        {u"home"_s, 0xE88A},     // home
        {u"settings"_s, 0xE8B8}, // settings
        {u"search"_s, 0xE8B6},   // search
        {u"user"_s, 0xE7FD},     // person
        {u"shopping_cart"_s, 0xE8CC},
        {u"error_outline"_s, 0xE001},
        {u"brightness_medium"_s, 0xE1AE},
        {u"local_pharmacy"_s, 0xE550},
        {u"my_location"_s, 0xE55C},
        {u"check"_s, 0xE5CA},
        {u"fullscreen"_s, 0xE5D0},
        {u"fullscreen_exit"_s, 0xE5D1},
        {u"menu"_s, 0xE5D2},
        {u"notifications"_s, 0xE7F4},
        {u"update"_s, 0xE923},
        {u"logout"_s, 0xE9BA},
        {u"medical_services"_s, 0xF109},
    };
    return table;
}

} // namespace

IconGlyph IconHelper::getLucideIcon(const QString &name)
{
    // value() returns the fallback for an unknown name without adding it to the hash. Matching is
    // exact, so "Send" does not find "send".
    return lucide(lucideByName().value(name, lucideFallback));
}

// The family is compared first and the name is looked up only in that family's table; a name
// missing from one table is not tried in the other.
IconGlyph IconHelper::getIcon(const QString &name, const QString &iconFamily)
{
    // Family names are case-sensitive: "lucide" matches neither branch and ends at the last
    // return.
    if (iconFamily == QLatin1String("Lucide"))
        return getLucideIcon(name);
    // An unknown Material name gives the same glyph as an unknown family, so the result alone does
    // not tell the two apart.
    if (iconFamily == QLatin1String("Material"))
        return material(materialByName().value(name, materialHelp));
    // Reached for any other family, the empty one included, whatever the name is.
    return material(materialHelp);
}

// Both fields of the icon are optional, and an absent one is passed on as an empty string. Without
// a family the result is the materialHelp glyph even if a name is set; with "Lucide" and no name
// it is lucideFallback.
IconGlyph IconHelper::getIcon(const CustomIcon &icon)
{
    return getIcon(icon.name.value_or(QString()), icon.iconFamily.value_or(QString()));
}

QStringList IconHelper::materialNames()
{
    // The order of a QHash's keys is unspecified, so sort the result where a stable order matters.
    return materialByName().keys();
}

QStringList IconHelper::lucideNames()
{
    QStringList names;
    // Walks the array and not the hash, which keeps the order of the rows and lists further names
    // such as "send-2" as entries of their own.
    for (const auto &entry : lucideTable)
        names << entry.first;
    return names;
}

} // namespace velto
