# The order timeline: the current step on the order page and every step in a panel.
target_sources(orders PRIVATE
    timeline/order_timeline_widget_controller.h timeline/order_timeline_widget_controller.cpp
)
target_include_directories(orders PUBLIC ${CMAKE_CURRENT_LIST_DIR})
velto_qml_files(orders
    QML_FILES
        timeline/qml/OrderTimelinePanel.qml
        timeline/qml/OrderTimelineSection.qml
        timeline/qml/OrderTimelineStep.qml
        timeline/qml/OrderTimelineWidget.qml
)
