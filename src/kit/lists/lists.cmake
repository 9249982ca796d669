# The kit every list and record screen builds on: the paged list and its typed rows, the
# list and record screen controllers, the record changes the lists hear of, and the page
# scaffolds.
target_sources(kit PRIVATE
    lists/list_filter_values.h
    lists/paged_list_controller.h lists/paged_list_controller.cpp
    lists/paged_list_model.h lists/paged_list_model.cpp
    lists/paged_rows_model.h lists/paged_rows_model.cpp
    lists/record_changes.h lists/record_changes.cpp
    lists/record_screen_controller.h lists/record_screen_controller.cpp
)
velto_qml_files(kit
    QML_FILES
        lists/qml/ListBusyIndicator.qml
        lists/qml/ListClearFiltersButton.qml
        lists/qml/ListTotalChip.qml
        lists/qml/PagedGridView.qml
        lists/qml/PagedListPage.qml
        lists/qml/PagedListView.qml
        lists/qml/PagedLoadingFooter.qml
        lists/qml/PagedViewFeed.qml
        lists/qml/RecordPage.qml
        lists/qml/RefreshAppBar.qml
)
target_include_directories(kit PUBLIC ${CMAKE_CURRENT_LIST_DIR})
