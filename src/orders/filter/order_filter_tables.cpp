/*
 * Keeps the filter sheet's built-in choices and the looks of order codes in constant tables, with
 * small lookups over them. A request for a colour or an icon picks its table and goes through
 * colourIn or iconIn, which find the code and decide what an unlisted one gives. Each table is a
 * static inside its function, built at first use and not changed afterwards, so the returned
 * references can be kept. Labels and icon names are plain Latin-1 literals that become QString
 * when a lookup returns them.
 */
#include "order_filter_tables.h"

#include "icon_helper.h"

#include <QHash>

namespace velto::orderfilter {

namespace {

// Primary shades of the Material palette.
constexpr QRgb blueGrey = 0xFF607D8B;
// A QRgb reads 0xAARRGGBB: amber is opaque (FF) with red 255, green 193 and blue 7. colourIn keeps
// the first byte as the opacity, so a shade written without the leading FF would come out fully
// transparent.
constexpr QRgb amber = 0xFFFFC107;
constexpr QRgb red = 0xFFF44336;
constexpr QRgb orange = 0xFFFF9800;
constexpr QRgb lightBlue = 0xFF03A9F4;
constexpr QRgb green = 0xFF4CAF50;
constexpr QRgb purple = 0xFF9C27B0;
constexpr QRgb teal = 0xFF009688;
constexpr QRgb cyan = 0xFF00BCD4;
constexpr QRgb lightGreen = 0xFF8BC34A;
// Used twice: for ARCHIVED in the status table and, through unlistedChipColor, for codes without a
// colour. A change shows in both.
constexpr QRgb grey = 0xFF9E9E9E;
constexpr QRgb blue = 0xFF2196F3;
constexpr QRgb indigo = 0xFF3F51B5;

// A plain pair, so a table entry is just braces. The icon pointer owns nothing: it must point at a
// string literal, because the static tables outlive any local buffer.
struct Look
{
    QRgb colour;
    const char *icon; // a Lucide name
};

using LookTable = QHash<QString, Look>;

// Both statusColor and statusIcon read this table, so one entry gives a code its colour and its
// icon together.
const LookTable &statusLooks()
{
    static const LookTable table{
        {QStringLiteral("INITIATED"), {blueGrey, "circle"}},
        {QStringLiteral("PENDING_PAYMENT"), {amber, "credit-card"}},
        {QStringLiteral("PAYMENT_FAILED"), {red, "circle-x"}},
        {QStringLiteral("PENDING_SLOT_SELECTION"), {orange, "calendar-clock"}},
        {QStringLiteral("SLOT_SELECTED"), {lightBlue, "calendar-check"}},
        {QStringLiteral("PENDING_PROVIDER_CONFIRMATION"), {orange, "hourglass"}},
        {QStringLiteral("PROVIDER_CONFIRMED"), {green, "check-circle"}},
        {QStringLiteral("PENDING_PHLEBOTOMIST_ASSIGNMENT"), {orange, "user-search"}},
        {QStringLiteral("PHLEBOTOMIST_ASSIGNED"), {green, "user-check"}},
        {QStringLiteral("PENDING_TECHNICIAN_ASSIGNMENT"), {orange, "user-search"}},
        {QStringLiteral("TECHNICIAN_ASSIGNED"), {green, "user-cog"}},
        {QStringLiteral("OUT_FOR_SERVICE"), {green, "truck"}},
        {QStringLiteral("SERVICE_IN_PROGRESS"), {purple, "activity"}},
        {QStringLiteral("SERVICE_COMPLETED"), {teal, "package-check"}},
        {QStringLiteral("SAMPLE_RECEIVED_AT_LAB"), {teal, "flask-conical"}},
        {QStringLiteral("PROCESSING_IN_PROGRESS"), {purple, "microscope"}},
        {QStringLiteral("QUALITY_CHECK"), {purple, "shield-check"}},
        {QStringLiteral("REPORT_PENDING"), {amber, "file-clock"}},
        {QStringLiteral("REPORT_PARTIALLY_GENERATED"), {purple, "file-text"}},
        {QStringLiteral("REPORT_GENERATED"), {cyan, "file-check"}},
        {QStringLiteral("REPORT_REVIEWED"), {lightGreen, "file-check-2"}},
        {QStringLiteral("REPORT_DELIVERED"), {lightGreen, "send"}},
        {QStringLiteral("COMPLETED"), {cyan, "circle-check-big"}},
        {QStringLiteral("CANCELLED"), {red, "ban"}},
        {QStringLiteral("ARCHIVED"), {grey, "archive"}},
    };
    return table;
}

const LookTable &departmentLooks()
{
    static const LookTable table{
        {QStringLiteral("PATHOLOGY"), {purple, "microscope"}},
        {QStringLiteral("RADIOLOGY"), {blue, "scan-line"}},
        {QStringLiteral("CARDIOLOGY"), {red, "heart-pulse"}},
        {QStringLiteral("NEUROLOGY"), {indigo, "brain"}},
        {QStringLiteral("PULMONOLOGY"), {teal, "stethoscope"}},
        {QStringLiteral("GASTROENTEROLOGY"), {orange, "pill"}},
    };
    return table;
}

const LookTable &serviceTypeLooks()
{
    static const LookTable table{
        {QStringLiteral("HOME_COLLECTION"), {green, "home"}},
        {QStringLiteral("LAB_VISIT"), {blue, "building-2"}},
        {QStringLiteral("HOME_VISIT_WITH_EQUIPMENT"), {orange, "truck"}},
    };
    return table;
}

// A miss gives a default QColor, whose isValid() is false, so a caller can tell it from a listed
// colour and use another, such as unlistedChipColor(). "QUALITY_CHECK" gives purple from the
// status table and an invalid colour from the department table.
QColor colourIn(const LookTable &table, const QString &code)
{
    const auto it = table.constFind(code);
    return it == table.cend() ? QColor() : QColor::fromRgba(it->colour);
}

// Unlike colourIn, a miss still asks for something to draw: the "tag" icon.
IconGlyph iconIn(const LookTable &table, const QString &code)
{
    const auto it = table.constFind(code);
    return IconHelper::getLucideIcon(it == table.cend() ? QStringLiteral("tag") : QString::fromLatin1(it->icon));
}

} // namespace

// The first entry is also what sortFieldLabel falls back to, so moving another field to the top
// changes that fallback, and the list must not be empty.
const QList<Choice> &sortFieldOptions()
{
    static const QList<Choice> list{{"Order Placed", "dateCreated"},
                                    {"Amount", "total"},
                                    {"Collection Fee", "collectionFee"},
                                    {"Status", "status"},
                                    {"Stage", "stage"}};
    return list;
}

const QList<Choice> &archivedOptions()
{
    static const QList<Choice> list{{"All Orders", "all"}, {"Archived Only", "true"}, {"Active Only", "false"}};
    return list;
}

const QList<Choice> &slaBreachedOptions()
{
    static const QList<Choice> list{
        {"All Orders", "all"}, {"SLA Breached Only", "true"}, {"SLA Not Breached Only", "false"}};
    return list;
}

const QList<Choice> &appointmentOptions()
{
    static const QList<Choice> list{{"All Appointments", "all"},
                                    {"Today", "TODAY"},
                                    {"Upcoming", "UPCOMING"},
                                    {"Completed", "COMPLETED"},
                                    {"Overdue", "OVERDUE"}};
    return list;
}

// The match is exact: "total" gives "Amount", while "Total", an unknown name or no value at all
// runs through the loop and ends at "Order Placed".
QString sortFieldLabel(const std::optional<QString> &field)
{
    for (const Choice &c : sortFieldOptions()) {
        // The presence test must come first, since reading an empty optional is undefined
        // behaviour.
        if (field && *field == QLatin1String(c.value))
            return QString::fromLatin1(c.label);
    }
    return QString::fromLatin1(sortFieldOptions().constFirst().label);
}

QColor statusColor(const QString &code) { return colourIn(statusLooks(), code); }
IconGlyph statusIcon(const QString &code) { return iconIn(statusLooks(), code); }
QColor departmentColor(const QString &code) { return colourIn(departmentLooks(), code); }
IconGlyph departmentIcon(const QString &code) { return iconIn(departmentLooks(), code); }
QColor serviceTypeColor(const QString &code) { return colourIn(serviceTypeLooks(), code); }
IconGlyph serviceTypeIcon(const QString &code) { return iconIn(serviceTypeLooks(), code); }
QColor unlistedChipColor() { return QColor::fromRgba(grey); }

} // namespace velto::orderfilter
