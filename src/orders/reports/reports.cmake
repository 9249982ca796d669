# The order's reports: the reports card and the report sheet.
target_sources(orders PRIVATE
    reports/lab_order_reports_card_controller.h reports/lab_order_reports_card_controller.cpp
    reports/generate_report_sheet_controller.h reports/generate_report_sheet_controller.cpp
)
target_include_directories(orders PUBLIC ${CMAKE_CURRENT_LIST_DIR})
velto_qml_files(orders
    QML_FILES
        reports/qml/GenerateReportBottomSheet.qml
        reports/qml/LabOrderReportsCard.qml
        reports/qml/ReportRowButton.qml
)
