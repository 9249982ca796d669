# The order UI configuration: its records, client, process-wide holder and resolver.
target_sources(shell PRIVATE
    uiconfig/entity_ui_config.h uiconfig/entity_ui_config.cpp
    uiconfig/entity_order_ui_config_api.h uiconfig/entity_order_ui_config_api.cpp
    uiconfig/lab_order_ui_config_notifier.h uiconfig/lab_order_ui_config_notifier.cpp
    uiconfig/uiconfig_resolver.h uiconfig/uiconfig_resolver.cpp
)
target_include_directories(shell PUBLIC ${CMAKE_CURRENT_LIST_DIR})
