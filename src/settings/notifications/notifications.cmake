# The order notification switches: one tab per channel of the chosen event.
target_sources(settings PRIVATE
    notifications/order_notification_settings_controller.h
    notifications/order_notification_settings_controller.cpp
)
target_include_directories(settings PUBLIC ${CMAKE_CURRENT_LIST_DIR})
velto_qml_files(settings
    QML_FILES
        notifications/qml/OrderNotificationSettings.qml
        notifications/qml/NotificationRow.qml
)
