# Bulk discounts on a lab's test mappings: applying one, the logs and one log's items.
target_sources(finance PRIVATE
    discounts/discount_texts.h discounts/discount_texts.cpp
    discounts/apply_discount_tab_controller.h discounts/apply_discount_tab_controller.cpp
    discounts/mapped_test_selector_controller.h discounts/mapped_test_selector_controller.cpp
    discounts/discount_log_list_model.h discounts/discount_log_list_model.cpp
    discounts/discount_logs_tab_controller.h discounts/discount_logs_tab_controller.cpp
    discounts/discount_log_item_model.h discounts/discount_log_item_model.cpp
    discounts/bulk_discount_log_detail_screen_controller.h discounts/bulk_discount_log_detail_screen_controller.cpp
)
target_include_directories(finance PUBLIC ${CMAKE_CURRENT_LIST_DIR})
velto_qml_files(finance
    QML_FILES
        qml/BulkDiscountApplyTab.qml
        qml/BulkDiscountChipSelector.qml
        qml/BulkDiscountField.qml
        qml/BulkDiscountFilterChip.qml
        qml/BulkDiscountItemRow.qml
        qml/BulkDiscountLogCard.qml
        qml/BulkDiscountLogDetailScreen.qml
        qml/BulkDiscountLogsTab.qml
        qml/BulkDiscountMetric.qml
        qml/BulkDiscountResultCard.qml
        qml/BulkDiscountScreen.qml
        qml/BulkDiscountSection.qml
        qml/BulkDiscountSummary.qml
        qml/BulkDiscountTestSelector.qml
)
