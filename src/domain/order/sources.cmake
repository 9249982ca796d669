# Order records.
target_sources(domain PRIVATE
    order/appointment_slot.h order/appointment_shift.h order/holiday.h order/slot_records.cpp
    order/order_workflow.h order/order_parties.h order/order_lines.h order/sla_status.h
    order/order_records.cpp
    order/lab_order_item.h order/lab_order_list_item.h order/lab_order_records.cpp
)
