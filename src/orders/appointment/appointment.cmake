# The appointment card of the order page and the slot panel.
target_sources(orders PRIVATE
    appointment/order_appointment_card_controller.h appointment/order_appointment_card_controller.cpp
    appointment/slot_widget_controller.h appointment/slot_widget_controller.cpp
)
target_include_directories(orders PUBLIC ${CMAKE_CURRENT_LIST_DIR})
velto_qml_files(orders
    QML_FILES
        appointment/qml/OrderAppointmentCard.qml
        appointment/qml/SlotCell.qml
        appointment/qml/SlotWidget.qml
)
