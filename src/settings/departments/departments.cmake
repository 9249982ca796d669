# The departments a lab offers, saved with the whole lab record.
target_sources(settings PRIVATE
    departments/lab_department_settings_controller.h
    departments/lab_department_settings_controller.cpp
)
target_include_directories(settings PUBLIC ${CMAKE_CURRENT_LIST_DIR})
velto_qml_files(settings
    QML_FILES
        departments/qml/LabDepartmentSettings.qml
        departments/qml/DepartmentTile.qml
)
