# The order page's information cards: header, patient, address and tests; the origin
# chips and the creation line that the order list's rows show too.
target_sources(orders PRIVATE
    cards/order_card_format.h cards/order_card_format.cpp
    cards/order_header_widget_controller.h cards/order_header_widget_controller.cpp
    cards/order_patient_card_controller.h cards/order_patient_card_controller.cpp
    cards/order_address_card_controller.h cards/order_address_card_controller.cpp
    cards/order_tests_card_controller.h cards/order_tests_card_controller.cpp
)
target_include_directories(orders PUBLIC ${CMAKE_CURRENT_LIST_DIR})
velto_qml_files(orders
    QML_FILES
        cards/qml/OrderAddressCard.qml
        cards/qml/OrderHeaderChip.qml
        cards/qml/OrderHeaderWidget.qml
        cards/qml/OrderPatientCard.qml
        cards/qml/OrderTestsCard.qml
)
