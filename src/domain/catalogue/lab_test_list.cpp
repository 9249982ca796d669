/*
 * Ties the members of a catalogue search row to their JSON keys in one table, which the record
 * macro at the end takes as its description of the row. A member missing from the table has no key
 * there, so a new member needs a line here as well as in the struct.
 */
#include "lab_test_list.h"
#include "record.h"

namespace velto {

// The return type is deduced from the body, so the table must be defined above the macro that uses
// it.
auto LabTestList::fields()
{
    return std::tuple{
        field(&LabTestList::id, "id"),
        field(&LabTestList::category, "category"),
        field(&LabTestList::parentId, "parentId"),
        field(&LabTestList::name, "name"),
        field(&LabTestList::aliases, "aliases"),
        field(&LabTestList::availableSeparately, "availableSeparately"),
        field(&LabTestList::specimenRequired, "specimenRequired"),
        field(&LabTestList::fastingRequired, "fastingRequired"),
        field(&LabTestList::appointmentRequired, "appointmentRequired"),
        field(&LabTestList::status, "status"),
        field(&LabTestList::department, "department"),
        field(&LabTestList::mapping, "mapping"),
        field(&LabTestList::iconFamily, "iconFamily"),
        field(&LabTestList::iconName, "iconName"),
        field(&LabTestList::serviceTypes, "serviceTypes"),
        field(&LabTestList::workflowType, "workflowType"),
        field(&LabTestList::testSubType, "testSubType"),
    };
}
VELTO_DEFINE_RECORD(LabTestList)

} // namespace velto
