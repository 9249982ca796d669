# Sign-up, account verification and password reset: screens and their controllers,
# part of the shell module.
target_sources(shell PRIVATE
    account/account_context.h account/account_context.cpp
    account/account_form.h account/account_form.cpp
    account/change_password_controller.h account/change_password_controller.cpp
    account/forgot_password_controller.h account/forgot_password_controller.cpp
    account/reset_password_controller.h account/reset_password_controller.cpp
    account/reset_password_screen_controller.h account/reset_password_screen_controller.cpp
    account/signup_controller.h account/signup_controller.cpp
    account/user_verification_controller.h account/user_verification_controller.cpp
    account/user_verification_screen_controller.h account/user_verification_screen_controller.cpp
    account/verification_card_model.h account/verification_card_model.cpp
)
target_include_directories(shell PUBLIC ${CMAKE_CURRENT_LIST_DIR})
velto_qml_files(shell
    QML_FILES
        account/qml/AccountStepFrame.qml
        account/qml/ChangePasswordDialog.qml
        account/qml/ForgotPasswordScreen.qml
        account/qml/GradientBox.qml
        account/qml/ResetPassword.qml
        account/qml/ResetPasswordScreen.qml
        account/qml/SignupScreen.qml
        account/qml/UserVerification.qml
        account/qml/UserVerificationScreen.qml
        account/qml/VerificationCard.qml
        account/qml/VerificationOption.qml
)
