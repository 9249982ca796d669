#pragma once

#include "enums.h"
#include "filter_spec.h"
#include "filter_values.h"
#include "semantic_colors.h"

#include <QStringList>
#include <QVariantMap>

namespace velto::test {

// A list's filters as the catalogue and user lists hold theirs: a strict mapping flag
// that does not count and is sent as null, a department and service types from
// enumerations, a role sent as a list of one and left out when absent, a status from an
// option set, and a sort that counts.
inline const FilterSpecs &kitSpecs()
{
    using Kind = FilterSpec::Kind;
    static const FilterSpecs specs(QList<FilterSpec>{
        {.key = "mapped",
         .kind = Kind::Flag,
         .wire = "mapped",
         .label = "Mapping Status",
         .choices = {{"All Tests", "all"}, {"Mapped Tests", "true", "Mapped"}, {"Unmapped Tests", "false", "Unmapped"}},
         .chipTint = &SemanticColors::success,
         .counts = false,
         .queryKeys = {{"mapped"}},
         .absent = FilterSpec::Absent::Null},
        {.key = "department",
         .kind = Kind::Single,
         .wire = "department",
         .label = "Department",
         .choices = enumChoices<ELabDepartment>(),
         .layout = FilterSpec::Layout::Rows,
         .chipPrefix = "Dept: ",
         .absent = FilterSpec::Absent::Null},
        {.key = "serviceTypes",
         .kind = Kind::Multiple,
         .wire = "serviceTypes",
         .label = "Service Types",
         .choices = enumChoices<ELabServiceType>(),
         .looks = {{"LAB_VISIT", {QColor(0xFF2196F3), "building-2"}}},
         .tab = "Service",
         .queryKeys = {{"serviceType"}, {"serviceTypes", true}},
         .absent = FilterSpec::Absent::Null},
        {.key = "role",
         .kind = Kind::Single,
         .wire = "roles",
         .label = "Role",
         .optionSet = "roles",
         .chipPrefix = "Role: ",
         .queryKeys = {{"role"}},
         .wireAsList = true},
        {.key = "status",
         .kind = Kind::Single,
         .wire = "status",
         .label = "Status",
         .optionSet = "userStatus",
         .tapClears = false,
         .keptOnReset = true,
         .chipPrefix = "Status: ",
         .queryKeys = {{"status"}},
         .queryUpperCase = true,
         .queryAccepted = {"ACTIVE", "SUSPENDED"},
         .absent = FilterSpec::Absent::Null},
        {.key = "sortField",
         .kind = Kind::Sort,
         .wire = "sortOn",
         .label = "Sort By",
         .choices = {{"Name", "name"}, {"Date Created", "createdAt"}},
         .tab = "Sort",
         .layout = FilterSpec::Layout::Rows,
         .tapClears = false,
         .chip = true,
         .chipPrefix = "Sort: "},
    });
    return specs;
}

// Set values in short, in spec order: "key=value" (lists joined by ","), then
// "sort=<field>/<order>".
inline QString describe(const FilterValues &v)
{
    QStringList parts;
    for (const FilterSpec &spec : v.specs()->all()) {
        if (spec.kind == FilterSpec::Kind::Sort || !v.isSet(spec.key))
            continue;
        const QVariant value = v.value(spec.key);
        parts << spec.key + QLatin1Char('=') +
                     (spec.kind == FilterSpec::Kind::Flag
                          ? (value.toBool() ? QStringLiteral("true") : QStringLiteral("false"))
                          : value.toStringList().join(QLatin1Char(',')));
    }
    parts << QStringLiteral("sort=") + v.sortField().value_or(QStringLiteral("null")) + QLatin1Char('/') +
                 v.sortOrder();
    return parts.join(QLatin1Char(' '));
}

} // namespace velto::test
