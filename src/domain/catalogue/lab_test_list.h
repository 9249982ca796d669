#pragma once

#include "lab_test_map.h"

namespace velto {

// One row of a lab's catalogue search: the master test's summary and the lab's mapping
// of it (null while the lab has not mapped it). A plain aggregate, so the test detail
// screen can build one from a LabTest field by field.
struct LabTestList
{
    QString id;
    std::optional<QString> category;
    std::optional<QString> parentId;
    QString name;
    std::optional<QList<QString>> aliases;
    std::optional<bool> availableSeparately;
    std::optional<bool> specimenRequired;
    std::optional<bool> fastingRequired;
    std::optional<bool> appointmentRequired;
    std::optional<QString> status; // the list marks "INACTIVE" rows
    std::optional<ELabDepartment> department;
    std::optional<LabTestMap> mapping;
    QString iconFamily;
    QString iconName;
    std::optional<QList<ELabServiceType>> serviceTypes; // the mapping form offers only these
    std::optional<ELabOrderWorkflowType> workflowType;
    std::optional<ETestSubType> testSubType;

    VELTO_RECORD(LabTestList);
};

} // namespace velto
