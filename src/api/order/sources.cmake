# The order service's client, the order-side small clients, their URL pieces and the
# typed event paths.
target_sources(api PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/order_event_endpoint.h ${CMAKE_CURRENT_LIST_DIR}/order_event_endpoint.cpp
    ${CMAKE_CURRENT_LIST_DIR}/registry_path.h ${CMAKE_CURRENT_LIST_DIR}/registry_path.cpp
    ${CMAKE_CURRENT_LIST_DIR}/lab_order_api.h ${CMAKE_CURRENT_LIST_DIR}/lab_order_api.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sla_api.h ${CMAKE_CURRENT_LIST_DIR}/invoice_api.h
    ${CMAKE_CURRENT_LIST_DIR}/receipt_api.h ${CMAKE_CURRENT_LIST_DIR}/file_api.h
    ${CMAKE_CURRENT_LIST_DIR}/location_api.h ${CMAKE_CURRENT_LIST_DIR}/support_api.h
    ${CMAKE_CURRENT_LIST_DIR}/data_api.h ${CMAKE_CURRENT_LIST_DIR}/order_side_apis.cpp
)
