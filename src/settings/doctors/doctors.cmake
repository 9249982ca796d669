# The lab's panel doctors: search, add/edit form and the permanent delete.
target_sources(settings PRIVATE
    doctors/lab_panel_doctor_settings_controller.h
    doctors/lab_panel_doctor_settings_controller.cpp
)
target_include_directories(settings PUBLIC ${CMAKE_CURRENT_LIST_DIR})
velto_qml_files(settings
    QML_FILES
        doctors/qml/LabPanelDoctorSettings.qml
        doctors/qml/DoctorCard.qml
        doctors/qml/DoctorForm.qml
)
