import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit
import Velto.Settings

// The "Holidays" section: the weekly days with "Save Weekly Holidays" while they differ,
// and the scheduled holidays with their add (two dates, then a confirmation) and remove
// (after a confirmation). A failed load says so and keeps the weekly save refused.
ColumnLayout {
    id: section

    property string labId
    property string pickedStart
    property string pickedEnd
    property var removing
    readonly property LabHolidaySettingsController controller: holidays

    objectName: "holidaySettings"
    spacing: 0

    LabHolidaySettingsController {
        id: holidays
        labId: section.labId
    }

    SectionLoading {
        Layout.fillWidth: true
        Layout.fillHeight: true
        visible: holidays.loading
        text: "Loading holidays..."
    }

    Flickable {
        id: scroller
        Layout.fillWidth: true
        Layout.fillHeight: true
        visible: !holidays.loading
        contentHeight: column.implicitHeight + 32
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            x: 16
            y: 16
            width: scroller.width - 32
            spacing: 16

            Rectangle {
                objectName: "holidayLoadError"
                Layout.fillWidth: true
                visible: holidays.errorText.length > 0
                implicitHeight: errorRow.implicitHeight + 20
                radius: 10
                color: Theme.withOpacity(Theme.colors.error, 0.1)
                RowLayout {
                    id: errorRow
                    anchors.fill: parent
                    anchors.margins: 10
                    spacing: 8
                    AppIcon {
                        glyph: IconHelper.getLucideIcon("alert-circle")
                        size: 18
                        color: Theme.ink.error
                    }
                    AppText {
                        Layout.fillWidth: true
                        wrapMode: Text.Wrap
                        color: Theme.ink.error
                        text: holidays.errorText
                    }
                    AppButton {
                        objectName: "holidayRetry"
                        kind: "text"
                        text: "Retry"
                        onClicked: holidays.load()
                    }
                }
            }

            HolidayCard {
                objectName: "weeklyHolidays"
                Layout.fillWidth: true
                title: "Weekly Holidays"
                glyph: IconHelper.getLucideIcon("calendar").codePoint
                Repeater {
                    model: holidays.days
                    PlainCheckBox {
                        id: day
                        required property var modelData
                        objectName: "weeklyDay:" + day.modelData.value
                        Layout.fillWidth: true
                        text: day.modelData.label
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                        // The rows are made by repeaters, unbound to this file's context, and reach the
                        // controller's id the unbound way.
                        // qmllint disable unqualified
                        checked: holidays.weekly.indexOf(day.modelData.value) >= 0
                        onToggled: holidays.toggleDay(day.modelData.value)
                        // qmllint enable unqualified
                    }
                }
                FilledButton {
                    objectName: "saveWeeklyHolidays"
                    Layout.alignment: Qt.AlignRight
                    Layout.topMargin: 8
                    visible: holidays.weeklyChanged
                    text: "Save Weekly Holidays"
                    busy: holidays.saving
                    enabled: !holidays.saving && holidays.canSaveWeekly
                    onClicked: holidays.save()
                }
            }

            HolidayCard {
                objectName: "scheduledHolidays"
                Layout.fillWidth: true
                title: "Scheduled Holidays"
                glyph: IconHelper.getLucideIcon("clock").codePoint
                trailing: ToolIconButton {
                    objectName: "addHoliday"
                    glyph: IconHelper.getLucideIcon("plus")
                    label: "Add Holiday"
                    ToolTip.visible: hovered
                    ToolTip.text: "Add Holiday"
                    color: Theme.colors.primary
                    onClicked: {
                        startPicker.firstDate = holidays.startFirst
                        startPicker.lastDate = holidays.startLast
                        startPicker.selectedDate = ""
                        // A holiday is mostly soon: open on this month, not the range's end.
                        startPicker.openOn = holidays.startFirst
                        startPicker.open()
                    }
                }

                Repeater {
                    model: holidays.holidays
                    ColumnLayout {
                        id: line
                        required property var modelData
                        required property int index
                        Layout.fillWidth: true
                        spacing: 0
                        Rectangle {
                            Layout.fillWidth: true
                            implicitHeight: 1
                            visible: line.index > 0
                            color: Theme.colors.divider
                        }
                        RowLayout {
                            objectName: "scheduledHoliday:" + line.modelData.id
                            Layout.fillWidth: true
                            Layout.topMargin: 4
                            Layout.bottomMargin: 4
                            spacing: 12
                            AppIcon {
                                glyph: IconHelper.getLucideIcon("calendar")
                                size: 18
                                color: Theme.colors.textMuted
                            }
                            AppText {
                                objectName: "holidayText"
                                Layout.fillWidth: true
                                elide: Text.ElideRight
                                text: line.modelData.text
                            }
                            ToolIconButton {
                                objectName: "removeHoliday"
                                glyph: IconHelper.getLucideIcon("trash-2")
                                label: "Remove holiday"
                                color: Theme.colors.error
                                onClicked: {
                                    // qmllint disable unqualified
                                    section.removing = line.modelData.id
                                    // qmllint enable unqualified
                                    confirmRemove.open()
                                }
                            }
                        }
                    }
                }
                ColumnLayout {
                    objectName: "noScheduledHolidays"
                    Layout.fillWidth: true
                    Layout.topMargin: 8
                    visible: holidays.holidays.length === 0
                    spacing: 8
                    AppIcon {
                        Layout.alignment: Qt.AlignHCenter
                        glyph: IconHelper.getLucideIcon("calendar")
                        size: 40
                        color: Theme.withOpacity(Theme.scheme.onSurface, 0.2)
                    }
                    AppText {
                        Layout.alignment: Qt.AlignHCenter
                        color: Theme.colors.textMuted
                        text: "No scheduled holidays"
                    }
                }
            }
        }
    }

    DatePickerDialog {
        id: startPicker
        objectName: "holidayStartPicker"
        parent: Overlay.overlay
        title: "Select start date"
        onPicked: date => {
            section.pickedStart = date
            endPicker.firstDate = holidays.endFirst(date)
            endPicker.lastDate = holidays.startLast
            endPicker.selectedDate = ""
            endPicker.openOn = date
            endPicker.open()
        }
    }
    DatePickerDialog {
        id: endPicker
        objectName: "holidayEndPicker"
        parent: Overlay.overlay
        title: "Select end date"
        onPicked: date => {
            section.pickedEnd = date
            if (holidays.rangeProblem(section.pickedStart, date).length === 0)
                confirmAdd.open()
        }
    }
    ConfirmDialog {
        id: confirmAdd
        objectName: "confirmHolidayDialog"
        parent: Overlay.overlay
        title: "Confirm Holiday"
        text: holidays.confirmText(section.pickedStart, section.pickedEnd)
        acceptText: "Confirm"
        acceptFilled: true
        acceptColour: Theme.colors.primary
        rejectColour: Theme.colors.primary
        acceptName: "confirmHoliday"
        rejectName: "cancelHoliday"
        onAnswered: yes => {
            if (yes)
                holidays.addHoliday(section.pickedStart, section.pickedEnd)
        }
    }
    GlyphConfirmDialog {
        id: confirmRemove
        objectName: "removeHolidayDialog"
        title: "Remove Holiday"
        glyph: IconHelper.getLucideIcon("trash-2").codePoint
        text: "Are you sure you want to remove this holiday?"
        acceptText: "Remove"
        destructive: true
        acceptName: "confirmRemoveHoliday"
        rejectName: "cancelRemoveHoliday"
        onAnswered: yes => {
            if (yes)
                holidays.removeHoliday(section.removing)
        }
    }
}
