# Finance: the settlement and sales report clients, and the discount-log answers' envelopes.
target_sources(api PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/settlement_api.h ${CMAKE_CURRENT_LIST_DIR}/settlement_api.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sales_report_api.h ${CMAKE_CURRENT_LIST_DIR}/sales_report_api.cpp
    ${CMAKE_CURRENT_LIST_DIR}/discount_log_envelope.h ${CMAKE_CURRENT_LIST_DIR}/discount_log_envelope.cpp
)
target_include_directories(api PUBLIC ${CMAKE_CURRENT_LIST_DIR})
