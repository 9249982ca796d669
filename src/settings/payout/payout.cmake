# The payout account: the bank or UPI destination, its checks, consent and verification.
target_sources(settings PRIVATE
    payout/lab_payout_config_settings_controller.h
    payout/lab_payout_config_settings_controller.cpp
)
target_include_directories(settings PUBLIC ${CMAKE_CURRENT_LIST_DIR})
velto_qml_files(settings
    QML_FILES
        payout/qml/LabPayoutConfigSettings.qml
        payout/qml/PayoutView.qml
        payout/qml/PayoutForm.qml
)
