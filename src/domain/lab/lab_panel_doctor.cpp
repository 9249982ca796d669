/*
 * Pairs the members of a panel doctor with their names for the record code. Only isActive has a
 * default for an absent key, so a doctor sent without it counts as active, while a sent false
 * stays false.
 */
#include "lab_panel_doctor.h"
#include "record.h"

namespace velto {

auto LabPanelDoctor::fields()
{
    return std::tuple{
        field(&LabPanelDoctor::id, "id"),
        field(&LabPanelDoctor::labId, "labId"),
        field(&LabPanelDoctor::labName, "labName"),
        field(&LabPanelDoctor::name, "name"),
        field(&LabPanelDoctor::speciality, "speciality"),
        field(&LabPanelDoctor::address, "address"),
        field(&LabPanelDoctor::isActive, "isActive").orDefault(true),
        field(&LabPanelDoctor::createdAt, "createdAt"),
        field(&LabPanelDoctor::updatedAt, "updatedAt"),
    };
}
VELTO_DEFINE_RECORD(LabPanelDoctor)

} // namespace velto
