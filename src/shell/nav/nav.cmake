# The shell around every signed-in page: its destinations and navigation rules, the rail,
# the bottom bar and its "More" sheet, the app bar, the drawer, the account menu and the
# two placeholder sections.
target_sources(shell PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/nav_destination.h ${CMAKE_CURRENT_LIST_DIR}/nav_destination.cpp
    ${CMAKE_CURRENT_LIST_DIR}/nav_destination_model.h ${CMAKE_CURRENT_LIST_DIR}/nav_destination_model.cpp
    ${CMAKE_CURRENT_LIST_DIR}/provider_shell_controller.h ${CMAKE_CURRENT_LIST_DIR}/provider_shell_controller.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell_navigation_scope.h ${CMAKE_CURRENT_LIST_DIR}/shell_navigation_scope.cpp
    ${CMAKE_CURRENT_LIST_DIR}/custom_app_bar_controller.h ${CMAKE_CURRENT_LIST_DIR}/custom_app_bar_controller.cpp
    ${CMAKE_CURRENT_LIST_DIR}/custom_drawer_controller.h ${CMAKE_CURRENT_LIST_DIR}/custom_drawer_controller.cpp
    ${CMAKE_CURRENT_LIST_DIR}/profile_menu_controller.h ${CMAKE_CURRENT_LIST_DIR}/profile_menu_controller.cpp
    ${CMAKE_CURRENT_LIST_DIR}/main_screen_controller.h ${CMAKE_CURRENT_LIST_DIR}/main_screen_controller.cpp
)
target_include_directories(shell PUBLIC ${CMAKE_CURRENT_LIST_DIR})

velto_qml_files(shell
    QML_FILES
        nav/qml/ClinicsScreen.qml
        nav/qml/CustomAppBar.qml
        nav/qml/CustomDrawer.qml
        nav/qml/FoldingText.qml
        nav/qml/InitialAvatar.qml
        nav/qml/LogoutDialog.qml
        nav/qml/MainScreen.qml
        nav/qml/MoreSheet.qml
        nav/qml/NavBarItem.qml
        nav/qml/NavBottomBar.qml
        nav/qml/NavRail.qml
        nav/qml/NavRailItem.qml
        nav/qml/PharmaciesScreen.qml
        nav/qml/ProfileMenu.qml
        nav/qml/ProfileMenuPopups.qml
        nav/qml/ProviderShell.qml
        nav/qml/UnavailableSectionPage.qml
)
