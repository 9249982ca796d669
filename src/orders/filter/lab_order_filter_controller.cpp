/*
 * Sets up the shared filter sheet with the order filter specs and fetches its options through
 * DataApi.
 */
#include "lab_order_filter_controller.h"

#include "order/data_api.h"
#include "order_filter_specs.h"
#include "shared_records.h"

namespace velto {

LabOrderFilterController::LabOrderFilterController(QObject *parent) : FilterSheetController(orderFilterSpecs(), parent)
{
    setOptionFetch([] { return DataApi().getOrderOptions(); });
}

} // namespace velto
