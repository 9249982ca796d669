# The money side of an order: the payment card and its sheets.
target_sources(orders PRIVATE
    money/order_payment_breakdown_card_controller.h money/order_payment_breakdown_card_controller.cpp
    money/collect_payment_sheet_controller.h money/collect_payment_sheet_controller.cpp
    money/financial_summary_controller.h money/financial_summary_controller.cpp
)
target_include_directories(orders PUBLIC ${CMAKE_CURRENT_LIST_DIR})
velto_qml_files(orders
    QML_FILES
        money/qml/CollectPaymentBottomSheet.qml
        money/qml/CommissionDetailsBottomSheet.qml
        money/qml/FinancialSummaryBottomSheet.qml
        money/qml/MoneyDetailRow.qml
        money/qml/MoneyTotalPanel.qml
        money/qml/OrderBreakdownRow.qml
        money/qml/OrderMoneyShortcut.qml
        money/qml/OrderPaymentBreakdownCard.qml
        money/qml/OrderPaymentStatusChip.qml
)
