# Order records and clients, in the domain library.
target_sources(domain PRIVATE
    order/appointment_slot.h order/appointment_shift.h order/holiday.h order/slot_records.cpp
)
