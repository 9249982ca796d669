# A lab's sales report: the report of a preset period, its revenue chart and cards, and
# the report saved as a spreadsheet.
target_sources(finance PRIVATE
    sales/sales_chart_model.h sales/sales_chart_model.cpp
    sales/sales_report_csv.h sales/sales_report_csv.cpp
    sales/sales_report_view.h sales/sales_report_view.cpp
    sales/lab_sales_report_screen_controller.h sales/lab_sales_report_screen_controller.cpp
)
target_include_directories(finance PUBLIC ${CMAKE_CURRENT_LIST_DIR})
velto_qml_files(finance
    QML_FILES
        qml/LabSalesReportScreen.qml
        qml/SalesReportBar.qml
        qml/SalesReportChartTooltip.qml
        qml/SalesReportDownloadButton.qml
        qml/SalesReportHeader.qml
        qml/SalesReportMoreNote.qml
        qml/SalesReportPaymentMethods.qml
        qml/SalesReportPeriodCard.qml
        qml/SalesReportPipeline.qml
        qml/SalesReportRevenueChart.qml
        qml/SalesReportSummaryGrid.qml
        qml/SalesReportTopTests.qml
)
