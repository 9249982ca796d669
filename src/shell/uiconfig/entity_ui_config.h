#pragma once

#include "record_fwd.h"

namespace velto {

// How the backend wants one code (an order stage, status, department or service type)
// shown: its colour token or hexadecimal colour, its icon name, label and sort order.
struct UIConfigItem
{
    QString key; // the code, compared exactly as stored
    std::optional<QString> label;
    QString icon;
    QString color;
    std::optional<qint64> sortOrder; // a real is truncated

    VELTO_RECORD(UIConfigItem);
};

// The entries of one kind of code.
struct EntityUIConfigBlock
{
    QString entity;
    QString configEntity;
    qint64 version = 0; // a real is truncated
    QList<UIConfigItem> configs;

    VELTO_RECORD(EntityUIConfigBlock);
};

// The order UI configuration that the backend sends for lab orders. Every block is
// required: a configuration missing one is refused as a whole.
struct LabOrderUIConfig
{
    EntityUIConfigBlock stage;
    EntityUIConfigBlock status;
    EntityUIConfigBlock department;
    EntityUIConfigBlock serviceType;  // "service_type"
    EntityUIConfigBlock workflowType; // "workflow_type"; kept, nothing looks it up

    VELTO_RECORD(LabOrderUIConfig);
};

} // namespace velto
