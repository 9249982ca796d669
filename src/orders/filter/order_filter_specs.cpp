#include "order_filter_specs.h"

#include "semantic_colors.h"

#include <QHash>

namespace velto {

namespace {

// Primary shades of the Material palette.
constexpr QRgb blueGrey = 0xFF607D8B;
constexpr QRgb amber = 0xFFFFC107;
constexpr QRgb red = 0xFFF44336;
constexpr QRgb orange = 0xFFFF9800;
constexpr QRgb lightBlue = 0xFF03A9F4;
constexpr QRgb green = 0xFF4CAF50;
constexpr QRgb purple = 0xFF9C27B0;
constexpr QRgb teal = 0xFF009688;
constexpr QRgb cyan = 0xFF00BCD4;
constexpr QRgb lightGreen = 0xFF8BC34A;
constexpr QRgb grey = 0xFF9E9E9E;
constexpr QRgb blue = 0xFF2196F3;
constexpr QRgb indigo = 0xFF3F51B5;

QHash<QString, FilterLook> statusLooks()
{
    return {
        {QStringLiteral("INITIATED"), {QColor::fromRgba(blueGrey), QStringLiteral("circle")}},
        {QStringLiteral("PENDING_PAYMENT"), {QColor::fromRgba(amber), QStringLiteral("credit-card")}},
        {QStringLiteral("PAYMENT_FAILED"), {QColor::fromRgba(red), QStringLiteral("circle-x")}},
        {QStringLiteral("PENDING_SLOT_SELECTION"), {QColor::fromRgba(orange), QStringLiteral("calendar-clock")}},
        {QStringLiteral("SLOT_SELECTED"), {QColor::fromRgba(lightBlue), QStringLiteral("calendar-check")}},
        {QStringLiteral("PENDING_PROVIDER_CONFIRMATION"), {QColor::fromRgba(orange), QStringLiteral("hourglass")}},
        {QStringLiteral("PROVIDER_CONFIRMED"), {QColor::fromRgba(green), QStringLiteral("check-circle")}},
        {QStringLiteral("PENDING_PHLEBOTOMIST_ASSIGNMENT"), {QColor::fromRgba(orange), QStringLiteral("user-search")}},
        {QStringLiteral("PHLEBOTOMIST_ASSIGNED"), {QColor::fromRgba(green), QStringLiteral("user-check")}},
        {QStringLiteral("PENDING_TECHNICIAN_ASSIGNMENT"), {QColor::fromRgba(orange), QStringLiteral("user-search")}},
        {QStringLiteral("TECHNICIAN_ASSIGNED"), {QColor::fromRgba(green), QStringLiteral("user-cog")}},
        {QStringLiteral("OUT_FOR_SERVICE"), {QColor::fromRgba(green), QStringLiteral("truck")}},
        {QStringLiteral("SERVICE_IN_PROGRESS"), {QColor::fromRgba(purple), QStringLiteral("activity")}},
        {QStringLiteral("SERVICE_COMPLETED"), {QColor::fromRgba(teal), QStringLiteral("package-check")}},
        {QStringLiteral("SAMPLE_RECEIVED_AT_LAB"), {QColor::fromRgba(teal), QStringLiteral("flask-conical")}},
        {QStringLiteral("PROCESSING_IN_PROGRESS"), {QColor::fromRgba(purple), QStringLiteral("microscope")}},
        {QStringLiteral("QUALITY_CHECK"), {QColor::fromRgba(purple), QStringLiteral("shield-check")}},
        {QStringLiteral("REPORT_PENDING"), {QColor::fromRgba(amber), QStringLiteral("file-clock")}},
        {QStringLiteral("REPORT_PARTIALLY_GENERATED"), {QColor::fromRgba(purple), QStringLiteral("file-text")}},
        {QStringLiteral("REPORT_GENERATED"), {QColor::fromRgba(cyan), QStringLiteral("file-check")}},
        {QStringLiteral("REPORT_REVIEWED"), {QColor::fromRgba(lightGreen), QStringLiteral("file-check-2")}},
        {QStringLiteral("REPORT_DELIVERED"), {QColor::fromRgba(lightGreen), QStringLiteral("send")}},
        {QStringLiteral("COMPLETED"), {QColor::fromRgba(cyan), QStringLiteral("circle-check-big")}},
        {QStringLiteral("CANCELLED"), {QColor::fromRgba(red), QStringLiteral("ban")}},
        {QStringLiteral("ARCHIVED"), {QColor::fromRgba(grey), QStringLiteral("archive")}},
    };
}

QHash<QString, FilterLook> departmentLooks()
{
    return {
        {QStringLiteral("PATHOLOGY"), {QColor::fromRgba(purple), QStringLiteral("microscope")}},
        {QStringLiteral("RADIOLOGY"), {QColor::fromRgba(blue), QStringLiteral("scan-line")}},
        {QStringLiteral("CARDIOLOGY"), {QColor::fromRgba(red), QStringLiteral("heart-pulse")}},
        {QStringLiteral("NEUROLOGY"), {QColor::fromRgba(indigo), QStringLiteral("brain")}},
        {QStringLiteral("PULMONOLOGY"), {QColor::fromRgba(teal), QStringLiteral("stethoscope")}},
        {QStringLiteral("GASTROENTEROLOGY"), {QColor::fromRgba(orange), QStringLiteral("pill")}},
    };
}

QHash<QString, FilterLook> serviceTypeLooks()
{
    return {
        {QStringLiteral("HOME_COLLECTION"), {QColor::fromRgba(green), QStringLiteral("home")}},
        {QStringLiteral("LAB_VISIT"), {QColor::fromRgba(blue), QStringLiteral("building-2")}},
        {QStringLiteral("HOME_VISIT_WITH_EQUIPMENT"), {QColor::fromRgba(orange), QStringLiteral("truck")}},
    };
}

QList<FilterChoice> choices(std::initializer_list<FilterChoice> list)
{
    return list;
}

const FilterSpecs &buildSpecs()
{
    using Kind = FilterSpec::Kind;
    using Layout = FilterSpec::Layout;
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
    return specs;
}

} // namespace

const FilterSpecs &orderFilterSpecs()
{
    return buildSpecs();
}

} // namespace velto
