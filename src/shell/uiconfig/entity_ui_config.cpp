/*
 * Ties the members of the three configuration records to their names through field lists placed
 * ahead of each VELTO_DEFINE_RECORD; a LabOrderUIConfig holds blocks, and a block holds a list of
 * items.
 */
#include "entity_ui_config.h"

#include "record.h"

namespace velto {

// The return type is deduced, so this body has to stand before any code that calls fields().
auto UIConfigItem::fields()
{
    return std::tuple{
        field(&UIConfigItem::key, "key"),
        field(&UIConfigItem::label, "label"),
        field(&UIConfigItem::icon, "icon"),
        field(&UIConfigItem::color, "color"),
        field(&UIConfigItem::sortOrder, "sortOrder"),
    };
}
VELTO_DEFINE_RECORD(UIConfigItem)

auto EntityUIConfigBlock::fields()
{
    return std::tuple{
        field(&EntityUIConfigBlock::entity, "entity"),
        field(&EntityUIConfigBlock::configEntity, "configEntity"),
        field(&EntityUIConfigBlock::version, "version"),
        field(&EntityUIConfigBlock::configs, "configs"),
    };
}
VELTO_DEFINE_RECORD(EntityUIConfigBlock)

auto LabOrderUIConfig::fields()
{
    // Two members are camel case while their JSON keys use underscores, so jsonKey() carries the
    // difference.
    return std::tuple{
        field(&LabOrderUIConfig::stage, "stage"),
        field(&LabOrderUIConfig::status, "status"),
        field(&LabOrderUIConfig::department, "department"),
        field(&LabOrderUIConfig::serviceType, "serviceType").jsonKey("service_type"),
        field(&LabOrderUIConfig::workflowType, "workflowType").jsonKey("workflow_type"),
    };
}
VELTO_DEFINE_RECORD(LabOrderUIConfig)

} // namespace velto
