#include "lab_test_query.h"

#include "enums.h"
#include "semantic_colors.h"

#include <nlohmann/json.hpp>

namespace velto {

namespace {

constexpr QRgb kGreen = 0xFF4CAF50;
constexpr QRgb kBlue = 0xFF2196F3;
constexpr QRgb kPurple = 0xFF9C27B0;
constexpr QRgb kOrange = 0xFFFF9800;
constexpr QRgb kGrey = 0xFF9E9E9E;

FilterLook look(QRgb colour, const char *icon)
{
    return {QColor::fromRgba(colour), QString::fromLatin1(icon)};
}

FilterSpecs makeSpecs()
{
    using Kind = FilterSpec::Kind;
    using Layout = FilterSpec::Layout;

    FilterSpec mapped{.key = labtestkeys::mapped, .kind = Kind::Flag, .wire = labtestkeys::mapped,
                      .label = QStringLiteral("Mapping Status")};
    mapped.choices = {{QStringLiteral("All Tests"), QStringLiteral("all")},
                      {QStringLiteral("Mapped Tests"), QStringLiteral("true"), QStringLiteral("Mapped")},
                      {QStringLiteral("Unmapped Tests"), QStringLiteral("false"), QStringLiteral("Unmapped")}};
    mapped.looks = {{QStringLiteral("all"), look(kGrey, "list-ordered")},
                    {QStringLiteral("true"), look(kGreen, "check-circle")},
                    {QStringLiteral("false"), look(kOrange, "circle")}};
    mapped.icon = QStringLiteral("link");
    mapped.layout = Layout::Rows;
    mapped.checkMark = true;
    mapped.tapClears = false; // the highlighted row stays chosen
    mapped.counts = false;
    mapped.queryKeys = {{labtestkeys::mapped}};
    mapped.absent = FilterSpec::Absent::Null;

    FilterSpec department{.key = labtestkeys::department, .kind = Kind::Single, .wire = labtestkeys::department,
                          .label = QStringLiteral("Department")};
    department.choices = enumChoices<ELabDepartment>();
    department.looks = {{QStringLiteral("PATHOLOGY"), look(kPurple, "microscope")},
                        {QStringLiteral("RADIOLOGY"), look(kPurple, "scan-line")},
                        {QStringLiteral("CARDIOLOGY"), look(kPurple, "heart-pulse")},
                        {QStringLiteral("NEUROLOGY"), look(kPurple, "brain")},
                        {QStringLiteral("PULMONOLOGY"), look(kPurple, "activity")},
                        {QStringLiteral("GASTROENTEROLOGY"), look(kPurple, "pill")}};
    department.icon = QStringLiteral("building");
    department.layout = Layout::Rows;
    department.checkMark = true;
    department.chipPrefix = QStringLiteral("Dept: ");
    department.absent = FilterSpec::Absent::Null;

    FilterSpec serviceTypes{.key = labtestkeys::serviceTypes, .kind = Kind::Multiple,
                            .wire = labtestkeys::serviceTypes, .label = QStringLiteral("Service Types")};
    serviceTypes.choices = enumChoices<ELabServiceType>();
    serviceTypes.looks = {{QStringLiteral("HOME_COLLECTION"), look(kGreen, "home")},
                          {QStringLiteral("LAB_VISIT"), look(kBlue, "building-2")},
                          {QStringLiteral("HOME_VISIT_WITH_EQUIPMENT"), look(kPurple, "truck")}};
    serviceTypes.tab = QStringLiteral("Service");
    serviceTypes.icon = QStringLiteral("package");
    serviceTypes.layout = Layout::Rows;
    serviceTypes.checkMark = true;
    // The list never hands over an empty set, so a sheet opened without one shows its box.
    serviceTypes.changedWhenOpenedAbsent = true;
    serviceTypes.absent = FilterSpec::Absent::Null;

    FilterSpec sort{.key = labtestkeys::sortOn, .kind = Kind::Sort, .wire = labtestkeys::sortOn,
                    .label = QStringLiteral("Sort By")};
    sort.choices = {{QStringLiteral("Name"), QStringLiteral("name")},
                    {QStringLiteral("Category"), QStringLiteral("category")},
                    {QStringLiteral("Date Created"), QStringLiteral("dateCreated")},
                    {QStringLiteral("Price"), QStringLiteral("price")},
                    {QStringLiteral("Status"), QStringLiteral("status")}};
    sort.tab = QStringLiteral("Sort");
    sort.icon = QStringLiteral("list-ordered");
    sort.layout = Layout::Rows;
    sort.tapClears = false;
    sort.chipPrefix = QStringLiteral("Sort: ");
    sort.chipTint = &SemanticColors::primary;
    sort.absent = FilterSpec::Absent::Null;

    return FilterSpecs({mapped, department, serviceTypes, sort});
}

} // namespace

const FilterSpecs &labTestFilterSpecs()
{
    static const FilterSpecs specs = makeSpecs();
    return specs;
}

Json LabTestQuery::body() const
{
    Json body = Json::object();
    body["labId"] = labId.toStdString();
    body["pageNumber"] = pageNumber;
    body["pageSize"] = pageSize;
    body["queryString"] = queryString ? Json(queryString->toStdString()) : Json();
    filters.writeBody(body, {labtestkeys::mapped, labtestkeys::department, labtestkeys::serviceTypes});
    body["status"] = nullptr; // the list has no status filter
    filters.writeBody(body, FilterValues::Part::Sort);
    return body;
}

} // namespace velto
