/*
 * Builds the sheet from labTestFilterSpecs() and adds no behaviour itself.
 */
#include "lab_test_filter_controller.h"

#include "lab_test_query.h"

namespace velto {

LabTestFilterController::LabTestFilterController(QObject *parent) : FilterSheetController(labTestFilterSpecs(), parent)
{
}

} // namespace velto
