#include "lab_filter_controller.h"

#include "semantic_colors.h"

namespace velto {

namespace {

// The fixed basic colours of the verification statuses.
constexpr QRgb orange = 0xFFFF9800;
constexpr QRgb blue = 0xFF2196F3;
constexpr QRgb red = 0xFFF44336;
constexpr QRgb green = 0xFF4CAF50;
constexpr QRgb grey = 0xFF9E9E9E;
constexpr QRgb brown = 0xFF795548;

QList<FilterChoice> choices(std::initializer_list<FilterChoice> list)
{
    return list;
}

} // namespace

const FilterSpecs &labFilterSpecs()
{
    using Kind = FilterSpec::Kind;
    using Layout = FilterSpec::Layout;
    static const FilterSpecs specs(QList<FilterSpec>{
        {.key = QStringLiteral("active"),
         .kind = Kind::Flag,
         .wire = QStringLiteral("active"),
         .label = QStringLiteral("Account Status"),
         .choices = choices({{QStringLiteral("All"), QStringLiteral("all")},
                             {QStringLiteral("Active"), QStringLiteral("true")},
                             {QStringLiteral("Inactive"), QStringLiteral("false")}}),
         .icon = QStringLiteral("user-check"),
         .tint = &SemanticColors::primary,
         .choiceTint = &SemanticColors::accent,
         .checkMark = true,
         .chipPrefix = QStringLiteral("Status: "),
         .chipTint = &SemanticColors::accent,
         .absent = FilterSpec::Absent::Null},
        {.key = QStringLiteral("status"),
         .kind = Kind::Single,
         .wire = QStringLiteral("status"),
         .label = QStringLiteral("Verification Status"),
         .choices = choices({{QStringLiteral("Pending Verification"), QStringLiteral("PENDING_VERIFICATION")},
                             {QStringLiteral("Verification In Progress"), QStringLiteral("VERIFICATION_IN_PROGRESS")},
                             {QStringLiteral("Verification Failed"), QStringLiteral("VERIFICATION_FAILED")},
                             {QStringLiteral("Active"), QStringLiteral("ACTIVE")},
                             {QStringLiteral("Inactive"), QStringLiteral("INACTIVE")},
                             {QStringLiteral("Archived"), QStringLiteral("ARCHIVE")}}),
         .looks = {{QStringLiteral("PENDING_VERIFICATION"), {QColor::fromRgba(orange), QStringLiteral("hourglass")}},
                   {QStringLiteral("VERIFICATION_IN_PROGRESS"), {QColor::fromRgba(blue), QStringLiteral("loader")}},
                   {QStringLiteral("VERIFICATION_FAILED"), {QColor::fromRgba(red), QStringLiteral("alert-circle")}},
                   {QStringLiteral("ACTIVE"), {QColor::fromRgba(green), QStringLiteral("check-circle")}},
                   {QStringLiteral("INACTIVE"), {QColor::fromRgba(grey), QStringLiteral("pause-circle")}},
                   {QStringLiteral("ARCHIVE"), {QColor::fromRgba(brown), QStringLiteral("archive")}}},
         .layout = Layout::Tiles,
         .icon = QStringLiteral("shield-check"),
         .tint = &SemanticColors::accent,
         // A tile is cleared only by its chip's close mark or Reset All.
         .tapClears = false,
         .chipPrefix = QStringLiteral("Verification: "),
         .absent = FilterSpec::Absent::Null},
        {.key = QStringLiteral("sortField"),
         .kind = Kind::Sort,
         .wire = QStringLiteral("sortOn"),
         .label = QStringLiteral("Sort By"),
         .choices = choices({{QStringLiteral("Name"), QStringLiteral("name")},
                             {QStringLiteral("Email"), QStringLiteral("email")},
                             {QStringLiteral("Date Created"), QStringLiteral("createdAt")},
                             {QStringLiteral("Status"), QStringLiteral("status")}}),
         .tab = QStringLiteral("Sort"),
         .layout = Layout::Rows,
         .icon = QStringLiteral("list-ordered"),
         .tint = &SemanticColors::warning,
         .tapClears = false,
         .chip = false,
         .counts = false,
         .defaultOrder = QStringLiteral("asc")},
    });
    return specs;
}

LabFilterController::LabFilterController(QObject *parent) : FilterSheetController(labFilterSpecs(), parent) {}

} // namespace velto
