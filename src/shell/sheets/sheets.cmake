# The sheet presenter (one breakpoint rule, one way to close with a result) and its
# frames.
target_sources(shell PRIVATE
    sheets/sheet_presenter.h sheets/sheet_presenter.cpp
)
qt_target_qml_sources(shell
    QML_FILES
        sheets/qml/SheetBottomFrame.qml
        sheets/qml/SheetDialogFrame.qml
        sheets/qml/SheetHost.qml
        sheets/qml/SheetLayer.qml
        sheets/qml/SheetSideFrame.qml
)
target_include_directories(shell PUBLIC ${CMAKE_CURRENT_LIST_DIR})
