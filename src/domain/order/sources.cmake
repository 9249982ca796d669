# Order records and clients, in the domain library.
target_sources(domain PRIVATE
    order/appointment_slot.h order/appointment_shift.h order/holiday.h order/slot_records.cpp
    order/order_workflow.h order/order_parties.h order/order_lines.h order/sla_status.h
    order/order_records.cpp
    order/lab_order_item.h order/lab_order_list_item.h order/lab_order_records.cpp
    order/order_event_endpoint.h order/order_event_endpoint.cpp
    order/registry_path.h order/registry_path.cpp
    order/lab_order_api.h order/lab_order_api.cpp
    order/sla_api.h order/invoice_api.h order/receipt_api.h order/file_api.h
    order/location_api.h order/support_api.h order/data_api.h order/order_side_apis.cpp
)
