/*
 * Describes the filters of the lab list as data and passes them to the general filter sheet
 * controller. There are three entries: account status, verification status and sorting. The
 * controller class here adds no behaviour of its own, so changing a filter means editing its entry
 * in the table.
 */
#include "lab_filter_controller.h"

#include "material_tones.h"

#include "semantic_colors.h"

namespace velto {

namespace {

// Fixes the element type, so the nested braces in the table are read as a list of FilterChoice.
// Each pair holds the shown label first and the value second.
QList<FilterChoice> choices(std::initializer_list<FilterChoice> list)
{
    return list;
}

} // namespace

// Returns a reference to one table shared by all controllers. It stays valid until the program
// ends, so a controller may refer to it for its whole life.
const FilterSpecs &labFilterSpecs()
{
    using Kind = FilterSpec::Kind;
    using Layout = FilterSpec::Layout;
    // Built once, on the first call. Designated initialisers must follow the order in which
    // FilterSpec declares its members, and a member left out keeps its default. Tints are pointers
    // to members of SemanticColors, so they pick a colour from whichever theme is applied, while
    // looks hold fixed colours. Each look is keyed by a choice's value: a new verification status
    // needs an entry in both lists under the same code. Two filters offer "Active", and their chip
    // prefixes "Status: " and "Verification: " tell them apart.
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
         .looks =
             {{QStringLiteral("PENDING_VERIFICATION"), {QColor::fromRgba(tones::orange), QStringLiteral("hourglass")}},
              {QStringLiteral("VERIFICATION_IN_PROGRESS"), {QColor::fromRgba(tones::blue), QStringLiteral("loader")}},
              {QStringLiteral("VERIFICATION_FAILED"), {QColor::fromRgba(tones::red), QStringLiteral("alert-circle")}},
              {QStringLiteral("ACTIVE"), {QColor::fromRgba(tones::green), QStringLiteral("check-circle")}},
              {QStringLiteral("INACTIVE"), {QColor::fromRgba(tones::grey), QStringLiteral("pause-circle")}},
              {QStringLiteral("ARCHIVE"), {QColor::fromRgba(tones::brown), QStringLiteral("archive")}}},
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

// labFilterSpecs() builds the table on demand, so the base class receives a finished one whichever
// controller is made first.
LabFilterController::LabFilterController(QObject *parent) : FilterSheetController(labFilterSpecs(), parent) {}

} // namespace velto
