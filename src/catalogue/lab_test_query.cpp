/*
 * Builds the table of filters that the lab test list and its sheet share, and turns one search
 * into the JSON body sent to the server. makeSpecs() describes four filters with their choices,
 * looks and layout, and labTestFilterSpecs() keeps the one built table for the life of the
 * process. A query's filter values are made over that table, so the keys in labtestkeys tie the
 * specs, the values and the body together. body() writes the plain fields itself and lets the
 * filter values write theirs.
 */
#include "lab_test_query.h"

#include "enums.h"
#include "material_tones.h"
#include "semantic_colors.h"

#include <nlohmann/json.hpp>

namespace velto {

namespace {

// fromRgba() keeps the alpha byte, so a tone must carry its own opacity: 0x00ff0000 would give a
// fully transparent red.
FilterLook look(QRgb colour, const char *icon)
{
    return {QColor::fromRgba(colour), QString::fromLatin1(icon)};
}

FilterSpecs makeSpecs()
{
    using Kind = FilterSpec::Kind;
    using Layout = FilterSpec::Layout;

    FilterSpec mapped{.key = labtestkeys::mapped,
                      .kind = Kind::Flag,
                      .wire = labtestkeys::mapped,
                      .label = QStringLiteral("Mapping Status")};
    mapped.choices = {{QStringLiteral("All Tests"), QStringLiteral("all")},
                      {QStringLiteral("Mapped Tests"), QStringLiteral("true"), QStringLiteral("Mapped")},
                      {QStringLiteral("Unmapped Tests"), QStringLiteral("false"), QStringLiteral("Unmapped")}};
    // Looks are found by the choice's value, so each key here has to match a value in the choices
    // above, letter for letter.
    mapped.looks = {{QStringLiteral("all"), look(tones::grey, "list-ordered")},
                    {QStringLiteral("true"), look(tones::green, "check-circle")},
                    {QStringLiteral("false"), look(tones::orange, "circle")}};
    mapped.icon = QStringLiteral("link");
    mapped.tabIcon = QStringLiteral("filter");
    mapped.highlightInTint = true; // the chosen status in the primary tint
    mapped.layout = Layout::Rows;
    mapped.checkMark = true;
    mapped.tapClears = false; // the highlighted row stays chosen
    mapped.counts = false;
    // Only this filter names a query key, which is how a page location can preset it.
    mapped.queryKeys = {{labtestkeys::mapped}};
    mapped.absent = FilterSpec::Absent::Null;

    FilterSpec department{.key = labtestkeys::department,
                          .kind = Kind::Single,
                          .wire = labtestkeys::department,
                          .label = QStringLiteral("Department")};
    // The choices come from the enum but the looks are written out by hand under the wire names,
    // so a department added to the enum needs its own row below to get an icon and a colour.
    department.choices = enumChoices<ELabDepartment>();
    department.looks = {{QStringLiteral("PATHOLOGY"), look(tones::purple, "microscope")},
                        {QStringLiteral("RADIOLOGY"), look(tones::purple, "scan-line")},
                        {QStringLiteral("CARDIOLOGY"), look(tones::purple, "heart-pulse")},
                        {QStringLiteral("NEUROLOGY"), look(tones::purple, "brain")},
                        {QStringLiteral("PULMONOLOGY"), look(tones::purple, "activity")},
                        {QStringLiteral("GASTROENTEROLOGY"), look(tones::purple, "pill")}};
    department.icon = QStringLiteral("building");
    department.layout = Layout::Rows;
    department.checkMark = true;
    department.chipPrefix = QStringLiteral("Dept: ");
    department.absent = FilterSpec::Absent::Null;

    FilterSpec serviceTypes{.key = labtestkeys::serviceTypes,
                            .kind = Kind::Multiple,
                            .wire = labtestkeys::serviceTypes,
                            .label = QStringLiteral("Service Types")};
    serviceTypes.choices = enumChoices<ELabServiceType>();
    serviceTypes.looks = {{QStringLiteral("HOME_COLLECTION"), look(tones::green, "home")},
                          {QStringLiteral("LAB_VISIT"), look(tones::blue, "building-2")},
                          {QStringLiteral("HOME_VISIT_WITH_EQUIPMENT"), look(tones::purple, "truck")}};
    serviceTypes.tab = QStringLiteral("Service");
    serviceTypes.icon = QStringLiteral("package");
    serviceTypes.tabIcon = QStringLiteral("package");
    serviceTypes.hint = QStringLiteral("Select service types to filter by");
    serviceTypes.layout = Layout::Rows;
    serviceTypes.checkMark = true;
    // The list never hands over an empty set, so a sheet opened without one shows its box.
    serviceTypes.changedWhenOpenedAbsent = true;
    serviceTypes.absent = FilterSpec::Absent::Null;

    FilterSpec sort{.key = labtestkeys::sortOn,
                    .kind = Kind::Sort,
                    .wire = labtestkeys::sortOn,
                    .label = QStringLiteral("Sort By")};
    // The second string is the field name that travels to the server, the first only its label.
    // The direction is no choice here; it goes with the sort's own part of the body.
    sort.choices = {{QStringLiteral("Name"), QStringLiteral("name")},
                    {QStringLiteral("Category"), QStringLiteral("category")},
                    {QStringLiteral("Date Created"), QStringLiteral("dateCreated")},
                    {QStringLiteral("Price"), QStringLiteral("price")},
                    {QStringLiteral("Status"), QStringLiteral("status")}};
    sort.tab = QStringLiteral("Sort");
    sort.icon = QStringLiteral("list-ordered");
    sort.tabIcon = QStringLiteral("list-ordered");
    sort.layout = Layout::Rows;
    sort.tapClears = false;
    sort.chipPrefix = QStringLiteral("Sort: ");
    // Names the colour by member, not by value: the table is built once and outlives a theme
    // change, so a colour read here would stay that of the first theme.
    sort.chipTint = &SemanticColors::primary;
    sort.absent = FilterSpec::Absent::Null;

    return FilterSpecs({mapped, department, serviceTypes, sort});
}

} // namespace

const FilterSpecs &labTestFilterSpecs()
{
    // Built on the first call, and only once even when threads race for it. The reference stays
    // valid until the process ends, so callers may hold on to it.
    static const FilterSpecs specs = makeSpecs();
    return specs;
}

Json LabTestQuery::body() const
{
    Json body = Json::object();
    body["labId"] = labId.toStdString();
    body["pageNumber"] = pageNumber;
    body["pageSize"] = pageSize;
    // An unset search travels as null, while a set but empty one travels as "".
    body["queryString"] = queryString ? Json(queryString->toStdString()) : Json();
    // The filters are written in two calls because status sits between them: four plain keys,
    // three filters, status, then the sort field and its order make ten.
    filters.writeBody(body, {labtestkeys::mapped, labtestkeys::department, labtestkeys::serviceTypes});
    body["status"] = nullptr; // the list has no status filter
    filters.writeBody(body, FilterValues::Part::Sort);
    return body;
}

} // namespace velto
