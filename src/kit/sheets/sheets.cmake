# The sheet presenter (one breakpoint rule, one way to close with a result), its frames,
# the sheet frame the sheets lay out in, the confirmation dialog and the form model.
target_sources(kit PRIVATE
    sheets/form_model.h sheets/form_model.cpp
    sheets/sheet_presenter.h sheets/sheet_presenter.cpp
)
velto_qml_files(kit
    QML_FILES
        sheets/qml/ConfirmDialog.qml
        sheets/qml/FormSheetHost.qml
        sheets/qml/SheetBottomFrame.qml
        sheets/qml/SheetDialog.qml
        sheets/qml/SheetDialogFrame.qml
        sheets/qml/SheetFrame.qml
        sheets/qml/SheetHost.qml
        sheets/qml/SheetLayer.qml
        sheets/qml/SheetSideFrame.qml
)
target_include_directories(kit PUBLIC ${CMAKE_CURRENT_LIST_DIR})
