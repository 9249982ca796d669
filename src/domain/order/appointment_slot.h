#pragma once

#include "record_fwd.h"

namespace velto {

// One appointment slot of a lab: booked inside an order, listed inside a shift, and sent
// back edited by the slot settings. Times stay display texts; nothing parses them.
// Copy with with<&AppointmentSlot::available>(...) and friends.
struct AppointmentSlot
{
    QString id;       // what screens select, send and key their edits by
    QString vertical; // carried unchanged
    QString slotId;   // carried unchanged
    std::optional<qint64> orderThreshold;
    QString shift;
    QString startAt;
    QString endAt;
    std::optional<double> collectionFee;
    bool available = false;

    VELTO_RECORD(AppointmentSlot);
};

} // namespace velto
