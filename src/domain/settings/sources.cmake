# Lab settings: fee slabs, order configuration and notification records.
target_sources(domain PRIVATE
    settings/fee_slabs.h settings/fee_slabs.cpp
    settings/order_config_records.h settings/order_config_records.cpp
)
target_include_directories(domain PUBLIC ${CMAKE_CURRENT_LIST_DIR})
