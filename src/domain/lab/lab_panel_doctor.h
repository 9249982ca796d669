#pragma once

#include "record_fwd.h"

namespace velto {

// One doctor of the lab's panel.
struct LabPanelDoctor
{
    std::optional<QString> id;
    QString labId;
    std::optional<QString> labName;
    QString name;
    std::optional<QString> speciality;
    std::optional<QString> address;
    bool isActive = true; // true when absent
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;

    VELTO_RECORD(LabPanelDoctor);
};

} // namespace velto
