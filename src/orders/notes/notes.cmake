# The internal-note, instructions and dispute sheets.
target_sources(orders PRIVATE
    notes/internal_note_controller.h notes/internal_note_controller.cpp
    notes/raise_dispute_controller.h notes/raise_dispute_controller.cpp
)
target_include_directories(orders PUBLIC ${CMAKE_CURRENT_LIST_DIR})
velto_qml_files(orders
    QML_FILES
        notes/qml/InstructionsBottomSheet.qml
        notes/qml/InternalNoteBottomSheet.qml
        notes/qml/RaiseDisputeBottomSheet.qml
)
