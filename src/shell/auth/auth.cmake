# The splash and sign-in pages and the frame that the account pages share.
target_sources(shell PRIVATE
    auth/login_screen_controller.h auth/login_screen_controller.cpp
    auth/splash_screen_controller.h auth/splash_screen_controller.cpp
)
velto_qml_files(shell
    QML_FILES
        auth/qml/AuthBackground.qml
        auth/qml/AuthCard.qml
        auth/qml/AuthErrorPanel.qml
        auth/qml/AuthFeatureItem.qml
        auth/qml/AuthFrame.qml
        auth/qml/AuthIllustration.qml
        auth/qml/AuthLogo.qml
        auth/qml/AuthSubmitButton.qml
        auth/qml/LoginScreen.qml
        auth/qml/SplashScreen.qml
    RESOURCES
        assets/images/logo_light.png
        assets/images/logo_light@2x.png
        assets/images/logo_dark.png
        assets/images/logo_dark@2x.png
)
target_include_directories(shell PUBLIC ${CMAKE_CURRENT_LIST_DIR})
