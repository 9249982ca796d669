# The order list's cards: what each row shows, worked out once per row, and the event
# buttons that run an order's transitions from the list.
target_sources(orders PRIVATE
    listcard/order_card_row.h listcard/order_card_row.cpp
    listcard/lab_order_card_controller.h listcard/lab_order_card_controller.cpp
)
target_include_directories(orders PUBLIC ${CMAKE_CURRENT_LIST_DIR})
velto_qml_files(orders
    QML_FILES
        listcard/qml/LabOrderCardWidget.qml
        listcard/qml/OrderCardChipView.qml
        listcard/qml/OrderCardEventButton.qml
)
