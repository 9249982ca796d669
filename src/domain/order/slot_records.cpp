/*
 * Holds the field tables of the appointment slots, shifts and holidays, from which
 * VELTO_DEFINE_RECORD builds their reading, writing, text form, hash and QML map. An entry added
 * to a table takes part in all of these at once, and its place sets where its key is written.
 */
#include "record.h"

#include "order/appointment_shift.h"
#include "order/appointment_slot.h"
#include "order/holiday.h"

namespace velto {

auto AppointmentSlot::fields()
{
    return std::tuple{
        field(&AppointmentSlot::id, "id"),
        field(&AppointmentSlot::vertical, "vertical"),
        field(&AppointmentSlot::slotId, "slotId"),
        field(&AppointmentSlot::orderThreshold, "orderThreshold"),
        field(&AppointmentSlot::shift, "shift"),
        field(&AppointmentSlot::startAt, "startAt"),
        field(&AppointmentSlot::endAt, "endAt"),
        field(&AppointmentSlot::collectionFee, "collectionFee"),
        field(&AppointmentSlot::available, "available"),
    };
}
VELTO_DEFINE_RECORD(AppointmentSlot)

auto AppointmentShift::fields()
{
    // The member slotList is named "slots" here, so JSON, toString() and the QML map all use
    // "slots"; QML code that looks up "slotList" finds nothing.
    return std::tuple{
        field(&AppointmentShift::shift, "shift"),
        field(&AppointmentShift::slotList, "slots"),
    };
}
VELTO_DEFINE_RECORD(AppointmentShift)

auto ScheduleHoliday::fields()
{
    return std::tuple{
        field(&ScheduleHoliday::id, "id"),
        field(&ScheduleHoliday::vertical, "vertical"),
        field(&ScheduleHoliday::entityId, "entityId"),
        field(&ScheduleHoliday::start, "start"),
        field(&ScheduleHoliday::end, "end"),
    };
}
VELTO_DEFINE_RECORD(ScheduleHoliday)

auto Holiday::fields()
{
    return std::tuple{
        field(&Holiday::weekly, "weekly"),
        field(&Holiday::schedule, "schedule"),
    };
}
VELTO_DEFINE_RECORD(Holiday)

} // namespace velto
