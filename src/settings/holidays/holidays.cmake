# The weekly and scheduled holidays.
target_sources(settings PRIVATE
    holidays/lab_holiday_settings_controller.h
    holidays/lab_holiday_settings_controller.cpp
)
target_include_directories(settings PUBLIC ${CMAKE_CURRENT_LIST_DIR})
velto_qml_files(settings
    QML_FILES
        holidays/qml/LabHolidaySettings.qml
        holidays/qml/HolidayCard.qml
)
