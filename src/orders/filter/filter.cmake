# The order list's filter and sort sheet.
target_sources(orders PRIVATE
    filter/order_filter_specs.h filter/order_filter_specs.cpp
    filter/lab_order_filter_controller.h filter/lab_order_filter_controller.cpp
)
target_include_directories(orders PUBLIC ${CMAKE_CURRENT_LIST_DIR})
velto_qml_files(orders
    QML_FILES
        filter/qml/LabOrderFilter.qml
)
