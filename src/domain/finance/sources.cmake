# Finance: settlements, the sales report and bulk discounts.
target_sources(domain PRIVATE
    finance/settlement_records.h finance/settlement_records.cpp
    finance/bulk_discount.h finance/bulk_discount.cpp
    finance/lab_sales_report.h finance/lab_sales_report.cpp
)
target_include_directories(domain PUBLIC ${CMAKE_CURRENT_LIST_DIR})
