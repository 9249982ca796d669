# The bulk mapping page: spreadsheet exports, validation and import of a lab's mappings.
target_sources(catalogue PRIVATE
    bulk/bulk_mapping_screen_controller.h bulk/bulk_mapping_screen_controller.cpp
)
target_include_directories(catalogue PUBLIC ${CMAKE_CURRENT_LIST_DIR})
velto_qml_files(catalogue
    QML_FILES
        qml/BulkExportTab.qml
        qml/BulkImportTab.qml
        qml/BulkInstructions.qml
        qml/BulkMappingScreen.qml
        qml/ImportResultSummary.qml
        qml/SheetResultCard.qml
)
