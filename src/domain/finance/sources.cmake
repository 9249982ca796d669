# Finance: settlements, the sales report and bulk discounts, records and clients.
target_sources(domain PRIVATE
    finance/settlement_records.h finance/settlement_records.cpp
    finance/bulk_discount.h finance/bulk_discount.cpp
    finance/discount_log_envelope.h finance/discount_log_envelope.cpp
    finance/lab_sales_report.h finance/lab_sales_report.cpp
    finance/settlement_api.h finance/settlement_api.cpp
    finance/sales_report_api.h finance/sales_report_api.cpp
)
target_include_directories(domain PUBLIC ${CMAKE_CURRENT_LIST_DIR})
