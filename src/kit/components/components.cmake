# The screen furniture every screen reuses: state views, skeletons, the refresh overlay,
# the capability guard, the filter panel, the form fields, the date and time pickers, the
# in-app notifications, the amount formatter and the small blocks of cards and sheets.
target_sources(kit PRIVATE
    components/custom_text_form_field_controller.h components/custom_text_form_field_controller.cpp
    components/date_picker_controller.h components/date_picker_controller.cpp
    components/error_state_controller.h components/error_state_controller.cpp
    components/in_app_notification_style.h components/in_app_notification_style.cpp
    components/money_format.h components/money_format.cpp
    components/display_format.h components/display_format.cpp
    components/skeleton_box.h components/skeleton_box.cpp
    components/diagonal_gradient.h components/diagonal_gradient.cpp
)
velto_qml_files(kit
    QML_FILES
        components/qml/AccessDeniedScaffold.qml
        components/qml/ActionChip.qml
        components/qml/CapabilityGuard.qml
        components/qml/CollapsingHeader.qml
        components/qml/CustomTextFormField.qml
        components/qml/DashboardSkeleton.qml
        components/qml/DatePickerDialog.qml
        components/qml/EmptyState.qml
        components/qml/ErrorState.qml
        components/qml/FieldMessage.qml
        components/qml/FilledButton.qml
        components/qml/FilterAdaptive.qml
        components/qml/FilterPanelHeader.qml
        components/qml/FocusableRow.qml
        components/qml/HoverToolTip.qml
        components/qml/InAppNotificationWidget.qml
        components/qml/InfoRow.qml
        components/qml/LabCardSkeleton.qml
        components/qml/LabTestCardSkeleton.qml
        components/qml/LabTestListSkeleton.qml
        components/qml/OrderCardSkeleton.qml
        components/qml/OrderDetailSkeleton.qml
        components/qml/OrderListSkeleton.qml
        components/qml/OutlinedDropdown.qml
        components/qml/PlainCheckBox.qml
        components/qml/PlainComboBox.qml
        components/qml/PlainMenuItem.qml
        components/qml/PlainTabButton.qml
        components/qml/PlainToolTip.qml
        components/qml/RefreshOverlay.qml
        components/qml/ScaffoldWithNotifications.qml
        components/qml/SectionHeader.qml
        components/qml/SkeletonCard.qml
        components/qml/StatTileSkeleton.qml
        components/qml/StateActionButton.qml
        components/qml/StateBadge.qml
        components/qml/StateFrame.qml
        components/qml/StatusPill.qml
        components/qml/TextAreaFormField.qml
        components/qml/TimePickerDialog.qml
        components/qml/TintedIconDisc.qml
)
target_include_directories(kit PUBLIC ${CMAKE_CURRENT_LIST_DIR})
