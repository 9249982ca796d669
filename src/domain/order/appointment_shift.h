#pragma once

#include "order/appointment_slot.h"

namespace velto {

// A named shift of a lab with its slots in the server's order. The slot settings replace
// the slots by copy: with<&AppointmentShift::slotList>(edited). The member cannot be
// called `slots` (a Qt keyword); its JSON key and text-form name are "slots".
struct AppointmentShift
{
    QString shift;
    QList<AppointmentSlot> slotList;

    VELTO_RECORD(AppointmentShift);
};

} // namespace velto
