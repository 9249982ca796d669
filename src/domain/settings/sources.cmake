# Lab settings: fee slabs, order configuration and notification records, and the
# order configuration and provider clients.
target_sources(domain PRIVATE
    settings/fee_slabs.h settings/fee_slabs.cpp
    settings/order_config_records.h settings/order_config_records.cpp
    settings/order_api.h settings/order_api.cpp
    settings/provider_api.h settings/provider_api.cpp
)
target_include_directories(domain PUBLIC ${CMAKE_CURRENT_LIST_DIR})
