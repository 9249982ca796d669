#pragma once

#include "record_fwd.h"

namespace velto {

// One scheduled holiday of a lab; its dates are texts ("yyyy-MM-dd" when the app sends
// them) and are not parsed.
struct ScheduleHoliday
{
    qint64 id = 0;
    QString vertical;
    QString entityId;
    QString start;
    QString end;

    VELTO_RECORD(ScheduleHoliday);
};

// Every holiday of one lab: the weekly day names ("MONDAY" … "SUNDAY") and the
// scheduled holidays. A lab without holidays sends two empty lists.
struct Holiday
{
    QList<QString> weekly;
    QList<ScheduleHoliday> schedule;

    VELTO_RECORD(Holiday);
};

} // namespace velto
