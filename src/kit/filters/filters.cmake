# The filters of a list and its filter and sort sheet: what each filter is (FilterSpec),
# the values a list holds (FilterValues), the sheet's working copies (FilterSheetController)
# and the one sheet view (FilterSheet).
target_sources(kit PRIVATE
    filters/filter_spec.h filters/filter_spec.cpp
    filters/filter_values.h filters/filter_values.cpp
    filters/filter_sheet_controller.h filters/filter_sheet_controller.cpp
    filters/list_filters.h filters/list_filters.cpp
)
velto_qml_files(kit
    QML_FILES
        filters/qml/FilterChipStrip.qml
        filters/qml/FilterChoiceChips.qml
        filters/qml/FilterChoiceRows.qml
        filters/qml/FilterSection.qml
        filters/qml/FilterSheet.qml
        filters/qml/FilterSortSection.qml
        filters/qml/FilterTileGrid.qml
        filters/qml/FilterValueBox.qml
)
target_include_directories(kit PUBLIC ${CMAKE_CURRENT_LIST_DIR})
