# The appointment slots: shifts with their slots, availability, threshold and fee.
target_sources(settings PRIVATE
    slots/lab_appointment_slot_settings_controller.h
    slots/lab_appointment_slot_settings_controller.cpp
)
target_include_directories(settings PUBLIC ${CMAKE_CURRENT_LIST_DIR})
velto_qml_files(settings
    QML_FILES
        slots/qml/LabAppointmentSlotSettings.qml
        slots/qml/ShiftCard.qml
        slots/qml/SlotCard.qml
)
