/*
 * Maps window widths, server codes and colour names to the layout numbers, texts and colours that
 * the dashboards draw. The functions keep no state beyond two constant lookup tables built on
 * first use, so calls may come in any order. Colour choices run in two steps: one function picks a
 * name from a status, a priority or a count of days, and DashboardRules::roleColor can then turn
 * such a name into a QColor, from the theme for semantic roles and from material() for palette
 * names. Unknown codes fall through to a default instead of failing.
 */
#include "dashboard_rules.h"

#include "material_tones.h"

#include "json_value.h"

#include <nlohmann/json.hpp>

#include <QHash>

#include <algorithm>

namespace velto::dashboard_rules {

bool isWide(qreal windowWidth)
{
    // The bound is strict: 900 itself is medium. isMedium's upper test is the exact complement, so
    // no width is both.
    return windowWidth > 900;
}

bool isMedium(qreal windowWidth)
{
    return windowWidth > 600 && windowWidth <= 900;
}

int statGridColumns(int count, bool wide, bool medium)
{
    // Wide is tested first and wins if both flags are set. For 1 item a wide grid still has 2
    // columns and for 7 it has 4; a medium grid has 1 and 3 for the same counts. A window that is
    // neither has 2 whatever the count.
    if (wide)
        return std::clamp(count, 2, 4);
    if (medium)
        return std::min(count, 3);
    return 2;
}

QString roleDisplayName(const QString &role)
{
    static const QHash<QString, QString> names{
        {QStringLiteral("PROVIDER"), QStringLiteral("Provider Dashboard")},
        {QStringLiteral("LAB_ADMIN"), QStringLiteral("Lab Administrator")},
        {QStringLiteral("LAB_ASSISTANT"), QStringLiteral("Lab Assistant")},
        {QStringLiteral("PHLEBOTOMIST"), QStringLiteral("Phlebotomist")},
        {QStringLiteral("FIELD_TECHNICIAN"), QStringLiteral("Field Technician")},
        {QStringLiteral("PATHOLOGIST"), QStringLiteral("Pathologist")},
        {QStringLiteral("RADIOLOGIST"), QStringLiteral("Radiologist")},
        {QStringLiteral("CARDIOLOGIST"), QStringLiteral("Cardiologist")},
        {QStringLiteral("NEUROLOGIST"), QStringLiteral("Neurologist")},
        {QStringLiteral("PULMONOLOGIST"), QStringLiteral("Pulmonologist")},
        {QStringLiteral("GASTROENTEROLOGIST"), QStringLiteral("Gastroenterologist")},
    };
    // The lookup is case-sensitive, unlike the status and task kind comparisons below, so
    // "lab_admin" comes back unchanged.
    return names.value(role, role);
}

QString statusLabel(const QString &status)
{
    // Lower-casing the whole text first leaves just the initials to raise: "IN_PROGRESS" splits
    // into "in" and "progress" and ends as "In Progress".
    QStringList parts = status.toLower().split(u'_');
    for (QString &part : parts) {
        // A doubled or trailing underscore yields an empty part, which has no first character to
        // write to. It stays in the list and adds a space to the result.
        if (!part.isEmpty())
            part[0] = part[0].toUpper();
    }
    return parts.join(u' ');
}

QString statusColorRole(const QString &status)
{
    const QString s = status.toUpper();
    if (s == QLatin1String("CONFIRMED") || s == QLatin1String("COMPLETED"))
        return QStringLiteral("accent");
    if (s == QLatin1String("CONFIRMATION_PENDING") || s == QLatin1String("IN_PROGRESS"))
        return QStringLiteral("warning");
    if (s == QLatin1String("CANCELLED"))
        return QStringLiteral("error");
    // Any other status, an empty one included, is drawn muted: roleColor maps "caption" to the
    // theme's textMuted.
    return QStringLiteral("caption");
}

QColor material(const QString &name, int shade)
{
    struct Swatch
    {
        // The table below fills these by position, from the 300 shade to the 700, with the middle
        // one taken from the shared tone constants.
        QRgb s300, s400, s500, s600, s700;
    };
    static const QHash<QString, Swatch> palette{
        {QStringLiteral("purple"), {0xFFBA68C8, 0xFFAB47BC, tones::purple, 0xFF8E24AA, 0xFF7B1FA2}},
        {QStringLiteral("blue"), {0xFF64B5F6, 0xFF42A5F5, tones::blue, 0xFF1E88E5, 0xFF1976D2}},
        {QStringLiteral("red"), {0xFFE57373, 0xFFEF5350, tones::red, 0xFFE53935, 0xFFD32F2F}},
        {QStringLiteral("teal"), {0xFF4DB6AC, 0xFF26A69A, tones::teal, 0xFF00897B, 0xFF00796B}},
        {QStringLiteral("green"), {0xFF81C784, 0xFF66BB6A, tones::green, 0xFF43A047, 0xFF388E3C}},
        {QStringLiteral("orange"), {0xFFFFB74D, 0xFFFFA726, tones::orange, 0xFFFB8C00, 0xFFF57C00}},
        {QStringLiteral("grey"), {0xFFE0E0E0, 0xFFBDBDBD, tones::grey, 0xFF757575, 0xFF616161}},
    };
    // The match is exact, so "Blue" with a capital gives grey too.
    const Swatch s = palette.value(name, palette.value(QStringLiteral("grey")));
    switch (shade) {
    case 300: return QColor::fromRgba(s.s300);
    case 400: return QColor::fromRgba(s.s400);
    case 600: return QColor::fromRgba(s.s600);
    case 700: return QColor::fromRgba(s.s700);
    // 500 lands here together with any shade the table lacks: 450 gives the 500 colour.
    default: return QColor::fromRgba(s.s500);
    }
}

namespace {

QString plain(const nlohmann::ordered_json &value)
{
    return JsonValue(value).toText();
}

} // namespace

QString formatTaskMetadata(const JsonObject *metadata, const QString &taskType)
{
    if (!metadata)
        return QString();
    const auto &map = metadata->json();
    if (!map.is_object() || map.empty())
        return QString();
    QStringList parts;
    // The contains() test must come first: the map is const, so operator[] can't insert a missing
    // key, and reading one is undefined behaviour. An absent key adds no part and therefore no
    // stray separator.
    const auto add = [&](const char *key, const char *label) {
        if (map.contains(key))
            parts << QString::fromLatin1(label) + plain(map[key]);
    };
    const QString type = taskType.toUpper();
    // A known kind shows just its own keys, in the order written here and not in that of the JSON.
    // When none of them is there, parts stays empty and so does the returned line.
    if (type == QLatin1String("SAMPLE_COLLECTION")) {
        add("sampleType", "Sample: ");
        // A "tests" value that is no array, or an empty one, is left out, so the line never shows
        // a bare "Tests: ".
        if (map.contains("tests") && map["tests"].is_array() && !map["tests"].empty()) {
            QStringList tests;
            for (const auto &t : map["tests"])
                tests << plain(t);
            parts << QStringLiteral("Tests: ") + tests.join(QStringLiteral(", "));
        }
        add("specialInstructions", "Note: ");
    } else if (type == QLatin1String("ECG_COLLECTION")) {
        add("equipment", "Equipment: ");
        add("notes", "Note: ");
    } else if (type == QLatin1String("EQUIPMENT_SETUP")) {
        add("device", "Device: ");
        add("duration", "Duration: ");
    } else {
        // HOME_VISIT has a badge of its own in taskTypeInfo but comes here with the unknown kinds:
        // its entries are listed under their raw keys.
        for (const auto &[key, value] : map.items())
            parts << QString::fromStdString(key) + QStringLiteral(": ") + plain(value);
    }
    return parts.join(QStringLiteral(" \u2022 "));
}

QVariantMap taskTypeInfo(const QString &taskType)
{
    // Each branch goes through this helper, so the map has the same four keys whatever the kind.
    const auto info = [](const char *label, const char *color, int badge, int meta) {
        return QVariantMap{{QStringLiteral("label"), QString::fromLatin1(label)},
                           {QStringLiteral("color"), QString::fromLatin1(color)},
                           {QStringLiteral("badgeGlyph"), badge},
                           {QStringLiteral("metadataGlyph"), meta}};
    };
    const QString type = taskType.toUpper();
    if (type == QLatin1String("SAMPLE_COLLECTION"))
        return info("Sample", "blue", 58098, 57432);
    if (type == QLatin1String("ECG_COLLECTION"))
        return info("ECG", "purple", 57400, 57586);
    if (type == QLatin1String("EQUIPMENT_SETUP"))
        return info("Equipment", "orange", 58123, 57777);
    if (type == QLatin1String("HOME_VISIT"))
        return info("Visit", "green", 57589, 57759);
    return info("Task", "grey", 57478, 57593);
}

QVariantMap specializationInfo(const QString &specialization)
{
    const auto info = [](const char *color, int glyph, const char *description) {
        return QVariantMap{{QStringLiteral("color"), QString::fromLatin1(color)},
                           {QStringLiteral("glyph"), glyph},
                           {QStringLiteral("description"), QString::fromLatin1(description)}};
    };
    // The case is folded down here, so a literal added below must be in lower case or it never
    // matches.
    const QString s = specialization.toLower();
    if (s == QLatin1String("pathology"))
        return info("purple", 58084, "Analyzing tissue samples, blood work, and laboratory tests");
    if (s == QLatin1String("radiology"))
        return info("blue", 57943, "Interpreting medical images including X-rays, CT scans, and MRIs");
    if (s == QLatin1String("cardiology"))
        return info("red", 57586, "Diagnosing and treating heart conditions and cardiovascular diseases");
    if (s == QLatin1String("neurology"))
        return info("teal", 58310, "Managing disorders of the nervous system and brain");
    if (s == QLatin1String("pulmonology"))
        return info("green", 58189, "Treating respiratory system disorders and lung diseases");
    if (s == QLatin1String("gastroenterology"))
        return info("orange", 58097, "Diagnosing digestive system disorders");
    // Unlike the grey defaults of the other rules, an unknown or empty specialization gets a green
    // banner with a general text.
    return info("green", 57400, "Clinical diagnosis and patient care");
}

QString priorityColorRole(const QString &priority)
{
    const QString p = priority.toUpper();
    if (p == QLatin1String("HIGH"))
        return QStringLiteral("error");
    if (p == QLatin1String("MEDIUM"))
        return QStringLiteral("warning");
    if (p == QLatin1String("LOW"))
        return QStringLiteral("success");
    return QStringLiteral("grey");
}

QString categoryColorName(const QString &category)
{
    const QString c = category.toUpper();
    if (c == QLatin1String("PATHOLOGY"))
        return QStringLiteral("purple");
    if (c == QLatin1String("RADIOLOGY"))
        return QStringLiteral("blue");
    if (c == QLatin1String("CARDIOLOGY"))
        return QStringLiteral("red");
    if (c == QLatin1String("NEUROLOGY"))
        return QStringLiteral("teal");
    // Pulmonology and gastroenterology have banner colours in specializationInfo but no entry
    // here, so they come out grey.
    return QStringLiteral("grey");
}

QString urgencyRole(qint64 daysLeft)
{
    // The most urgent case is tested first: 0 and negative days stop here, 1 and 2 reach the next
    // test, and 3 is the first "success".
    if (daysLeft < 1)
        return QStringLiteral("error");
    if (daysLeft < 3)
        return QStringLiteral("warning");
    return QStringLiteral("success");
}

} // namespace velto::dashboard_rules

namespace velto {

QColor DashboardRules::roleColor(const QString &role, const SemanticColors &colors, bool dark)
{
    if (role == QLatin1String("success"))
        return colors.success;
    if (role == QLatin1String("warning"))
        return colors.warning;
    if (role == QLatin1String("error"))
        return colors.error;
    if (role == QLatin1String("primary"))
        return colors.primary;
    if (role == QLatin1String("accent"))
        return colors.accent;
    if (role == QLatin1String("info"))
        return colors.info;
    if (role == QLatin1String("tertiary"))
        return colors.tertiary;
    if (role == QLatin1String("caption"))
        return colors.textMuted;
    // Grey uses shades nearer the middle than the other palette colours, so it must be caught
    // before the general return below.
    if (role == QLatin1String("grey"))
        return dashboard_rules::material(role, dark ? 400 : 600);
    // A name that material() doesn't know ends as grey at 300 or 700, not at the 400 or 600 of the
    // "grey" role: in the dark theme that is 0xFFE0E0E0 against 0xFFBDBDBD.
    return dashboard_rules::material(role, dark ? 300 : 700);
}

} // namespace velto
