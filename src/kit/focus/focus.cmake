# Keyboard paths every window shares: Enter presses the focused button, Tab scrolls what
# it reaches into view, and a ring marks the control the keyboard is on.
target_sources(kit PRIVATE
    focus/keyboard_paths.h focus/keyboard_paths.cpp
    focus/focus_tracker.h focus/focus_tracker.cpp
)
velto_qml_files(kit
    QML_FILES
        focus/qml/FocusRing.qml
)
target_include_directories(kit PUBLIC ${CMAKE_CURRENT_LIST_DIR})
