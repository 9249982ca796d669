# The complete-service sheet: the form of each workflow type.
target_sources(orders PRIVATE
    completion/complete_service_controller.h completion/complete_service_controller.cpp
)
target_include_directories(orders PUBLIC ${CMAKE_CURRENT_LIST_DIR})
velto_qml_files(orders
    QML_FILES
        completion/qml/CompleteServiceBottomSheet.qml
)
