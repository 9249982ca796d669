/*
 * Describes the order list's filters and its sort as data: one FilterSpec per entry, with its
 * request name, texts, choices or option set, tints and the location keys it reads. Three small
 * tables map codes to a colour and an icon, and buildSpecs puts them into four of the specs. The
 * whole set is built on the first call of orderFilterSpecs and stays constant after that, so
 * chosen values must live with their owner, as in LabOrdersScreenController, which makes its own
 * ListFilters from the returned set.
 */
#include "order_filter_specs.h"

#include "material_tones.h"

#include "semantic_colors.h"

#include <QHash>

namespace velto {

namespace {

// Serves both the statuses and the stages spec: buildSpecs calls it once for each, so a code added
// here reaches both filters. QHash compares keys with their case, so "pending_payment" would not
// find the amber credit card of "PENDING_PAYMENT". The lookups in orderfilter, such as
// statusColor, read a table of their own, which a change here does not reach.
QHash<QString, FilterLook> statusLooks()
{
    // A QHash keeps no order, so the sequence of these entries cannot set the order in which
    // anything is shown. If a code were listed twice, the later entry would replace the earlier
    // one without a warning. fromRgba takes the opacity from the top byte of the tone, so a tone
    // needs 0xFF there to be drawn opaque.
    return {
        {QStringLiteral("INITIATED"), {QColor::fromRgba(tones::blueGrey), QStringLiteral("circle")}},
        {QStringLiteral("PENDING_PAYMENT"), {QColor::fromRgba(tones::amber), QStringLiteral("credit-card")}},
        {QStringLiteral("PAYMENT_FAILED"), {QColor::fromRgba(tones::red), QStringLiteral("circle-x")}},
        {QStringLiteral("PENDING_SLOT_SELECTION"), {QColor::fromRgba(tones::orange), QStringLiteral("calendar-clock")}},
        {QStringLiteral("SLOT_SELECTED"), {QColor::fromRgba(tones::lightBlue), QStringLiteral("calendar-check")}},
        {QStringLiteral("PENDING_PROVIDER_CONFIRMATION"),
         {QColor::fromRgba(tones::orange), QStringLiteral("hourglass")}},
        {QStringLiteral("PROVIDER_CONFIRMED"), {QColor::fromRgba(tones::green), QStringLiteral("check-circle")}},
        {QStringLiteral("PENDING_PHLEBOTOMIST_ASSIGNMENT"),
         {QColor::fromRgba(tones::orange), QStringLiteral("user-search")}},
        {QStringLiteral("PHLEBOTOMIST_ASSIGNED"), {QColor::fromRgba(tones::green), QStringLiteral("user-check")}},
        {QStringLiteral("PENDING_TECHNICIAN_ASSIGNMENT"),
         {QColor::fromRgba(tones::orange), QStringLiteral("user-search")}},
        {QStringLiteral("TECHNICIAN_ASSIGNED"), {QColor::fromRgba(tones::green), QStringLiteral("user-cog")}},
        {QStringLiteral("OUT_FOR_SERVICE"), {QColor::fromRgba(tones::green), QStringLiteral("truck")}},
        {QStringLiteral("SERVICE_IN_PROGRESS"), {QColor::fromRgba(tones::purple), QStringLiteral("activity")}},
        {QStringLiteral("SERVICE_COMPLETED"), {QColor::fromRgba(tones::teal), QStringLiteral("package-check")}},
        {QStringLiteral("SAMPLE_RECEIVED_AT_LAB"), {QColor::fromRgba(tones::teal), QStringLiteral("flask-conical")}},
        {QStringLiteral("PROCESSING_IN_PROGRESS"), {QColor::fromRgba(tones::purple), QStringLiteral("microscope")}},
        {QStringLiteral("QUALITY_CHECK"), {QColor::fromRgba(tones::purple), QStringLiteral("shield-check")}},
        {QStringLiteral("REPORT_PENDING"), {QColor::fromRgba(tones::amber), QStringLiteral("file-clock")}},
        {QStringLiteral("REPORT_PARTIALLY_GENERATED"), {QColor::fromRgba(tones::purple), QStringLiteral("file-text")}},
        {QStringLiteral("REPORT_GENERATED"), {QColor::fromRgba(tones::cyan), QStringLiteral("file-check")}},
        {QStringLiteral("REPORT_REVIEWED"), {QColor::fromRgba(tones::lightGreen), QStringLiteral("file-check-2")}},
        {QStringLiteral("REPORT_DELIVERED"), {QColor::fromRgba(tones::lightGreen), QStringLiteral("send")}},
        {QStringLiteral("COMPLETED"), {QColor::fromRgba(tones::cyan), QStringLiteral("circle-check-big")}},
        {QStringLiteral("CANCELLED"), {QColor::fromRgba(tones::red), QStringLiteral("ban")}},
        {QStringLiteral("ARCHIVED"), {QColor::fromRgba(tones::grey), QStringLiteral("archive")}},
    };
}

// Holds looks, not choices: the department spec names "labDepartments" as its option set, and this
// table is keyed by the codes, not by the labels a user reads.
QHash<QString, FilterLook> departmentLooks()
{
    // An icon may recur between tables without a clash, since each spec holds its own hash:
    // "microscope" stands for PATHOLOGY here and for PROCESSING_IN_PROGRESS among the statuses.
    return {
        {QStringLiteral("PATHOLOGY"), {QColor::fromRgba(tones::purple), QStringLiteral("microscope")}},
        {QStringLiteral("RADIOLOGY"), {QColor::fromRgba(tones::blue), QStringLiteral("scan-line")}},
        {QStringLiteral("CARDIOLOGY"), {QColor::fromRgba(tones::red), QStringLiteral("heart-pulse")}},
        {QStringLiteral("NEUROLOGY"), {QColor::fromRgba(tones::indigo), QStringLiteral("brain")}},
        {QStringLiteral("PULMONOLOGY"), {QColor::fromRgba(tones::teal), QStringLiteral("stethoscope")}},
        {QStringLiteral("GASTROENTEROLOGY"), {QColor::fromRgba(tones::orange), QStringLiteral("pill")}},
    };
}

// Returned by value because the spec keeps the hash. The call sits in the initialiser of a static,
// so the table is built once in a run and not again for each screen.
QHash<QString, FilterLook> serviceTypeLooks()
{
    return {
        {QStringLiteral("HOME_COLLECTION"), {QColor::fromRgba(tones::green), QStringLiteral("home")}},
        {QStringLiteral("LAB_VISIT"), {QColor::fromRgba(tones::blue), QStringLiteral("building-2")}},
        {QStringLiteral("HOME_VISIT_WITH_EQUIPMENT"), {QColor::fromRgba(tones::orange), QStringLiteral("truck")}},
    };
}

// Gives the built-in choices their type: as the parameter is a list of FilterChoice, each inner
// brace is read as one choice, whether it has two texts or three. {"Archived Only", "true", "Yes"}
// gives all three, while {"All Orders", "all"} leaves the third at its default.
QList<FilterChoice> choices(std::initializer_list<FilterChoice> list)
{
    // Copies the elements into a QList. The array behind an initializer_list ends with the calling
    // expression, so a spec that kept the initializer_list itself would be left with dangling
    // choices.
    return list;
}

// Returns the same object on each call. The designated initialisers must follow the member order
// of FilterSpec, and a member left out takes its default, so an entry states only what it needs:
// paymentOption sets no looks, archived no queryKeys. The key and the wire name are separate and
// may differ: "stages" has the wire name "currentStages" and "sortField" has "sortOn", so renaming
// one does not rename the other.
const FilterSpecs &buildSpecs()
{
    using Kind = FilterSpec::Kind;
    using Layout = FilterSpec::Layout;
    // C++ initialises a local static once, at the first call, and makes other threads wait until
    // it is done. Tints are addresses of SemanticColors members, not colours, so no palette object
    // is needed here. Entries with fixed values list their choices; the others name an optionSet
    // instead. For the appointment the two value lists differ: "OVERDUE" is a choice of the sheet
    // but is not in queryAccepted, while "PENDING" is accepted from a location and is no choice of
    // the sheet.
    static const FilterSpecs specs(QList<FilterSpec>{
        {.key = QStringLiteral("archived"),
         .kind = Kind::Flag,
         .wire = QStringLiteral("archived"),
         .label = QStringLiteral("Archive Status"),
         .choices = choices({{QStringLiteral("All Orders"), QStringLiteral("all")},
                             {QStringLiteral("Archived Only"), QStringLiteral("true"), QStringLiteral("Yes")},
                             {QStringLiteral("Active Only"), QStringLiteral("false"), QStringLiteral("No")}}),
         .icon = QStringLiteral("archive"),
         .tint = &SemanticColors::primary,
         .chipPrefix = QStringLiteral("Archived: "),
         .chipTint = &SemanticColors::accent},
        {.key = QStringLiteral("slaBreached"),
         .kind = Kind::Flag,
         .wire = QStringLiteral("slaBreached"),
         .label = QStringLiteral("SLA Breached"),
         .choices = choices({{QStringLiteral("All Orders"), QStringLiteral("all")},
                             {QStringLiteral("SLA Breached Only"), QStringLiteral("true"), QStringLiteral("Yes")},
                             {QStringLiteral("SLA Not Breached Only"), QStringLiteral("false"), QStringLiteral("No")}}),
         .icon = QStringLiteral("alert-triangle"),
         .tint = &SemanticColors::error,
         .chipPrefix = QStringLiteral("SLA Breached: "),
         .chipTint = &SemanticColors::error,
         .queryKeys = {{QStringLiteral("slaBreached")}},
         .queryAnyTextIsFalse = true},
        {.key = QStringLiteral("statuses"),
         .kind = Kind::Multiple,
         .wire = QStringLiteral("statuses"),
         .label = QStringLiteral("Order Status (Multi-select)"),
         .name = QStringLiteral("status"),
         .optionSet = QStringLiteral("labOrderStatuses"),
         .looks = statusLooks(),
         .layout = Layout::Tiles,
         .icon = QStringLiteral("clipboard-list"),
         .tint = &SemanticColors::accent,
         .choiceTint = &SemanticColors::primary,
         .chipPrefix = QStringLiteral("Status: "),
         // A single "status" is one code even when it holds commas; "statuses" is a list.
         .queryKeys = {{QStringLiteral("status")}, {QStringLiteral("statuses"), true}}},
        {.key = QStringLiteral("stages"),
         .kind = Kind::Multiple,
         .wire = QStringLiteral("currentStages"),
         .label = QStringLiteral("Order Stage (Multi-select)"),
         .name = QStringLiteral("stage"),
         .optionSet = QStringLiteral("labOrderStages"),
         .looks = statusLooks(),
         .layout = Layout::Tiles,
         .icon = QStringLiteral("activity"),
         .tint = &SemanticColors::accent,
         .choiceTint = &SemanticColors::primary,
         .chipPrefix = QStringLiteral("Stage: "),
         .queryKeys = {{QStringLiteral("stage")}, {QStringLiteral("stages"), true}}},
        {.key = QStringLiteral("department"),
         .kind = Kind::Single,
         .wire = QStringLiteral("department"),
         .label = QStringLiteral("Department"),
         .optionSet = QStringLiteral("labDepartments"),
         .looks = departmentLooks(),
         .layout = Layout::Tiles,
         .icon = QStringLiteral("building-2"),
         .tint = &SemanticColors::info,
         .chipPrefix = QStringLiteral("Dept: ")},
        {.key = QStringLiteral("serviceType"),
         .kind = Kind::Single,
         .wire = QStringLiteral("serviceType"),
         .label = QStringLiteral("Service Type"),
         .optionSet = QStringLiteral("labServiceTypes"),
         .looks = serviceTypeLooks(),
         .layout = Layout::Tiles,
         .icon = QStringLiteral("truck"),
         .tint = &SemanticColors::warning,
         .chipPrefix = QStringLiteral("Service: ")},
        {.key = QStringLiteral("paymentOption"),
         .kind = Kind::Single,
         .wire = QStringLiteral("paymentOption"),
         .label = QStringLiteral("Payment Method"),
         .name = QStringLiteral("payment"),
         .optionSet = QStringLiteral("paymentOptions"),
         .icon = QStringLiteral("wallet"),
         .tint = &SemanticColors::success,
         .checkMark = true,
         .chipPrefix = QStringLiteral("Payment: "),
         .chipTint = &SemanticColors::success},
        {.key = QStringLiteral("appointment"),
         .kind = Kind::Single,
         .wire = QStringLiteral("appointment"),
         .label = QStringLiteral("Appointment Filter"),
         .choices = choices({{QStringLiteral("All Appointments"), QStringLiteral("all")},
                             {QStringLiteral("Today"), QStringLiteral("TODAY")},
                             {QStringLiteral("Upcoming"), QStringLiteral("UPCOMING")},
                             {QStringLiteral("Completed"), QStringLiteral("COMPLETED")},
                             {QStringLiteral("Overdue"), QStringLiteral("OVERDUE")}}),
         .icon = QStringLiteral("calendar"),
         .tint = &SemanticColors::info,
         // Changing only the appointment shows no box, and Reset All keeps it.
         .keptOnReset = true,
         .comparedForChanges = false,
         .chip = false,
         // The windows a location may ask for, which are not the sheet's choices.
         .queryKeys = {{QStringLiteral("appointment")}},
         .queryUpperCase = true,
         .queryAccepted = {QStringLiteral("UPCOMING"), QStringLiteral("TODAY"), QStringLiteral("COMPLETED"),
                           QStringLiteral("PENDING")}},
        {.key = QStringLiteral("sortField"),
         .kind = Kind::Sort,
         .wire = QStringLiteral("sortOn"),
         .label = QStringLiteral("Sort By"),
         .choices = choices({{QStringLiteral("Order Placed"), QStringLiteral("dateCreated")},
                             {QStringLiteral("Amount"), QStringLiteral("total")},
                             {QStringLiteral("Collection Fee"), QStringLiteral("collectionFee")},
                             {QStringLiteral("Status"), QStringLiteral("status")},
                             {QStringLiteral("Stage"), QStringLiteral("stage")}}),
         .tab = QStringLiteral("Sort"),
         .layout = Layout::Rows,
         .icon = QStringLiteral("list-ordered"),
         .tint = &SemanticColors::primary,
         .tapClears = false,
         .chip = false,
         .counts = false,
         .defaultField = QStringLiteral("dateCreated"),
         .defaultOrder = QStringLiteral("desc")},
    });
    // The reference stays valid until the program's statics are destroyed, so a holder may keep
    // it. The object is const: nothing one screen does can alter the specs of another.
    return specs;
}

} // namespace

// The only way to the set from other code, as the builder and the tables sit in an unnamed
// namespace. The first call pays for building all the entries; later ones just return the same
// address.
const FilterSpecs &orderFilterSpecs()
{
    return buildSpecs();
}

} // namespace velto
