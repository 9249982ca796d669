#pragma once

// The record engine run on the order area's records by name, for tables of cases.

#include "../record_ops.h"

#include "order/appointment_shift.h"
#include "order/holiday.h"

namespace velto::test {

inline const RecordOps &orderRecordOps(const QString &name)
{
    static const QHash<QString, RecordOps> all{
        {"AppointmentSlot", opsFor<AppointmentSlot>()},
        {"AppointmentShift", opsFor<AppointmentShift>()},
        {"Holiday", opsFor<Holiday>()},
        {"ScheduleHoliday", opsFor<ScheduleHoliday>()},
    };
    static const RecordOps none;
    const auto it = all.constFind(name);
    return it == all.cend() ? none : *it;
}

} // namespace velto::test
