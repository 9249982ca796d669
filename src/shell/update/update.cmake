# The self-update: the release check, the installer download, its signature check and
# start, the start-up check of the root view and the update panel.
target_sources(shell PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/update_info.h
    ${CMAKE_CURRENT_LIST_DIR}/installer_seams.h ${CMAKE_CURRENT_LIST_DIR}/installer_seams.cpp
    ${CMAKE_CURRENT_LIST_DIR}/desktop_update_helper.h ${CMAKE_CURRENT_LIST_DIR}/desktop_update_helper.cpp
    ${CMAKE_CURRENT_LIST_DIR}/desktop_update_checker.h ${CMAKE_CURRENT_LIST_DIR}/desktop_update_checker.cpp
    ${CMAKE_CURRENT_LIST_DIR}/update_checker_dialog_controller.h
    ${CMAKE_CURRENT_LIST_DIR}/update_checker_dialog_controller.cpp
)
target_include_directories(shell PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(shell PUBLIC Qt6::Network PRIVATE Qt6::Concurrent)
if(WIN32)
    # WinVerifyTrust and the certificate name of the installer's signer.
    target_link_libraries(shell PRIVATE wintrust crypt32)
endif()

velto_qml_files(shell
    QML_FILES
        update/qml/UpdateCheckerDialog.qml
)
