pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit
import Velto.Dashboard

// Changes the lab's operational status: the seven statuses as tiles, for a temporary
// unavailability the duration chips or a custom end (the shared date and time pickers),
// the reason, and Cancel / the main button under the scrolling body. Opens pre-filled from
// the card's status with the chosen tile focused; Enter sends (in the reason, a new line);
// closes on the close button, Cancel, Esc, a press outside, and once the change is sent.
SheetDialog {
    id: dialog

    property alias card: form.card
    readonly property alias form: form

    // The tile of the chosen status (else the first) takes the focus as the dialog opens.
    function focusChosenTile() {
        let chosen = tiles.itemAt(0)
        for (let i = 0; i < tiles.count; ++i) {
            const tile = tiles.itemAt(i)
            if (tile && tile.selected)
                chosen = tile
        }
        if (chosen)
            chosen.forceActiveFocus()
    }

    objectName: "labAvailabilityDialog"
    preferredWidth: 500
    inset: 16
    onAboutToShow: form.open()
    onOpened: dialog.focusChosenTile()

    LabAvailabilityUpdateDialogController {
        id: form
        onCloseRequested: dialog.close()
    }

    background: Rectangle {
        radius: 20
        color: Theme.colors.surface
        border.width: 1
        border.color: Theme.withOpacity(Theme.colors.border, Theme.dark ? 0.5 : 0.18)
    }

    contentItem: SheetFrame { // qmllint disable deferred-property-id
        id: frame
        objectName: "availabilityFrame"
        title: "Update Operational Status"
        headerVisible: false
        acceptEnabled: !form.submitting
        onCloseRequested: dialog.dismiss()
        onAccepted: form.submit()

        // The frame's own header keeps its close button beside the title, inside the
        // margins; here the close mark stands in the dialog's corner.
        pinned: Item {
            Layout.fillWidth: true
            implicitHeight: heading.implicitHeight
            ColumnLayout {
                id: heading
                width: parent.width - 32
                spacing: Theme.spacingXSmall
                Text { Layout.fillWidth: true; textFormat: Text.PlainText; text: frame.title; elide: Text.ElideRight; font.family: Theme.fontFamily; font.pixelSize: 18; font.bold: true; color: Theme.colors.textPrimary }
                AppText { Layout.fillWidth: true; style: Theme.text.bodyMedium; color: Theme.colors.textSecondary; text: "Change how this lab appears to customers"; wrapMode: Text.WordWrap }
            }
            ToolIconButton {
                objectName: "availabilityClose"
                anchors.top: parent.top
                anchors.right: parent.right
                anchors.topMargin: 8 - frame.margins
                anchors.rightMargin: 8 - frame.margins
                glyph: IconHelper.getLucideIcon("x")
                color: Theme.colors.textSecondary
                label: "Close"
                onClicked: frame.closeRequested()
            }
        }

        ColumnLayout {
            id: layout
            Layout.fillWidth: true
            spacing: 14

            Text { textFormat: Text.PlainText; text: "Operational Status"; font.family: Theme.fontFamily; font.pixelSize: 13; font.weight: Font.DemiBold; color: Theme.colors.textPrimary }
            GridLayout {
                Layout.fillWidth: true
                columns: 2
                columnSpacing: 10
                rowSpacing: 10
                Repeater {
                    id: tiles
                    model: form.statuses
                    Rectangle {
                        id: tile
                        required property var modelData
                        readonly property bool selected: form.selectedStatus === modelData.wire
                        readonly property color tint: DashboardRules.roleColor(modelData.colorRole, Theme.colors, Theme.dark)
                        objectName: "statusTile_" + modelData.wire
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        implicitHeight: Math.max(44, width / 3.2)
                        radius: 10
                        color: tile.selected ? Theme.withOpacity(tile.tint, Theme.dark ? 0.15 : 0.1) : "transparent"
                        border.width: tile.selected ? 2 : 1
                        border.color: tile.selected ? tile.tint : Theme.withOpacity(Theme.colors.border, Theme.dark ? 0.5 : 0.3)
                        Behavior on color { ColorAnimation { duration: 200 } }
                        activeFocusOnTab: true
                        Accessible.role: Accessible.RadioButton
                        Accessible.name: modelData.title
                        Accessible.checked: tile.selected
                        Keys.onReturnPressed: form.selectStatus(tile.modelData.wire)
                        Keys.onSpacePressed: form.selectStatus(tile.modelData.wire)
                        RowLayout {
                            anchors.fill: parent
                            anchors.leftMargin: 10
                            anchors.rightMargin: 8
                            spacing: 8
                            AppIcon { glyph: IconHelper.material(tile.modelData.icon); size: 18; color: tile.selected ? tile.tint : Theme.colors.textSecondary }
                            Text { Layout.fillWidth: true; textFormat: Text.PlainText; text: tile.modelData.title; wrapMode: Text.Wrap; maximumLineCount: 2; elide: Text.ElideRight; font.family: Theme.fontFamily; font.pixelSize: 12; font.weight: tile.selected ? Font.Bold : Font.Normal; color: tile.selected ? tile.tint : Theme.colors.textSecondary }
                        }
                        MouseArea { anchors.fill: parent; cursorShape: Qt.PointingHandCursor; onClicked: form.selectStatus(tile.modelData.wire) }
                    }
                }
            }

            Rectangle {
                objectName: "durationPanel"
                visible: form.showsDuration
                Layout.fillWidth: true
                implicitHeight: durationColumn.implicitHeight + 24
                radius: 12
                color: Theme.withOpacity(Theme.colors.warning, Theme.dark ? 0.12 : 0.07)
                border.width: 1
                border.color: Theme.withOpacity(Theme.colors.warning, 0.3)
                ColumnLayout {
                    id: durationColumn
                    x: 12
                    y: 12
                    width: parent.width - 24
                    spacing: 10
                    Row {
                        spacing: 6
                        AppIcon { anchors.verticalCenter: parent.verticalCenter; glyph: IconHelper.getLucideIcon("timer"); size: 14; color: Theme.ink.warning }
                        Text { textFormat: Text.PlainText; text: "Duration"; font.family: Theme.fontFamily; font.pixelSize: 13; font.weight: Font.DemiBold; color: Theme.colors.textPrimary }
                    }
                    Flow {
                        Layout.fillWidth: true
                        spacing: 8
                        Repeater {
                            model: form.presets
                            Rectangle {
                                id: chip
                                required property var modelData
                                readonly property bool selected: form.selectedPreset === modelData.wire
                                objectName: "preset_" + modelData.wire
                                implicitWidth: chipRow.implicitWidth + 20
                                implicitHeight: chipRow.implicitHeight + 10
                                radius: height / 2
                                color: chip.selected ? Theme.withOpacity(Theme.colors.accent, Theme.dark ? 0.2 : 0.12) : Theme.colors.surface
                                border.width: chip.selected ? 2 : 1
                                border.color: chip.selected ? Theme.colors.accent : Theme.withOpacity(Theme.colors.border, 0.4)
                                activeFocusOnTab: true
                                Accessible.role: Accessible.CheckBox
                                Accessible.name: modelData.label
                                Accessible.checked: chip.selected
                                Keys.onReturnPressed: form.selectPreset(chip.modelData.wire)
                                Keys.onSpacePressed: form.selectPreset(chip.modelData.wire)
                                Row {
                                    id: chipRow
                                    anchors.centerIn: parent
                                    spacing: 4
                                    AppIcon { visible: chip.selected; anchors.verticalCenter: parent.verticalCenter; glyph: IconHelper.getLucideIcon("check"); size: 12; color: Theme.ink.accent }
                                    Text { textFormat: Text.PlainText; text: chip.modelData.label; font.family: Theme.fontFamily; font.pixelSize: 12; font.weight: chip.selected ? Font.Bold : Font.Normal; color: chip.selected ? Theme.ink.accent : Theme.colors.textPrimary }
                                }
                                MouseArea { anchors.fill: parent; cursorShape: Qt.PointingHandCursor; onClicked: form.selectPreset(chip.modelData.wire) }
                            }
                        }
                    }
                    ColumnLayout {
                        visible: form.showsCustom
                        Layout.fillWidth: true
                        spacing: 8
                        Text { textFormat: Text.PlainText; text: "Custom date & time"; font.family: Theme.fontFamily; font.pixelSize: 12; font.weight: Font.DemiBold; color: Theme.colors.textPrimary }
                        RowLayout {
                            Layout.fillWidth: true
                            spacing: 8
                            IconLabelButton { objectName: "pickDateButton"; Layout.fillWidth: true; Layout.preferredWidth: 1; kind: "outlined"; glyph: IconHelper.getLucideIcon("calendar"); text: form.dateText; onClicked: datePicker.open() }
                            IconLabelButton { objectName: "pickTimeButton"; Layout.fillWidth: true; Layout.preferredWidth: 1; kind: "outlined"; glyph: IconHelper.getLucideIcon("clock"); text: form.timeText; onClicked: timePicker.open() }
                        }
                        Text { objectName: "customUntil"; visible: form.untilText.length > 0; Layout.fillWidth: true; wrapMode: Text.Wrap; textFormat: Text.PlainText; text: form.untilText; font.family: Theme.fontFamily; font.pixelSize: 12; color: Theme.ink.accent }
                    }
                    Text { objectName: "presetDuration"; visible: form.durationText.length > 0; textFormat: Text.PlainText; text: form.durationText; font.family: Theme.fontFamily; font.pixelSize: 12; color: Theme.ink.accent }
                }
            }

            Text { objectName: "reasonLabel"; textFormat: Text.PlainText; text: form.reasonLabel; font.family: Theme.fontFamily; font.pixelSize: 13; font.weight: Font.DemiBold; color: Theme.colors.textPrimary }
            TextArea {
                id: reasonField
                objectName: "reasonField"
                Layout.fillWidth: true
                Layout.preferredHeight: Math.min(contentHeight, 3 * font.pixelSize * 1.4) + topPadding + bottomPadding
                placeholderText: form.hintText
                wrapMode: TextEdit.Wrap
                text: form.reason
                onTextChanged: form.reason = text
                Accessible.name: "Reason"
                background: Rectangle { radius: 10; color: Theme.withOpacity(Theme.colors.textMuted, Theme.dark ? 0.15 : 0.07) }
            }
        }

        footer: RowLayout {
            Layout.fillWidth: true
            spacing: 10
            AppButton {
                objectName: "availabilityCancel"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.preferredHeight: 48
                kind: "outlined"
                text: "Cancel"
                enabled: !form.submitting
                onClicked: dialog.close()
            }
            Button {
                id: mainButton
                objectName: "availabilitySubmit"
                readonly property color fill: DashboardRules.roleColor(form.buttonColorRole, Theme.colors, Theme.dark)
                readonly property color label: Theme.dark && form.buttonDarkText ? "black" : "white"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                // As high as "Cancel" beside it.
                Layout.preferredHeight: 48
                enabled: !form.submitting
                text: form.buttonText
                onClicked: form.submit()
                background: Rectangle { radius: 10; color: mainButton.fill; opacity: mainButton.enabled ? 1 : 0.6 }
                contentItem: Item {
                    implicitHeight: 22
                    BusyIndicator { anchors.centerIn: parent; visible: form.submitting; running: visible; width: 20; height: 20 }
                    Text { anchors.centerIn: parent; visible: !form.submitting; textFormat: Text.PlainText; text: mainButton.text; font.family: Theme.fontFamily; font.pixelSize: 14; font.weight: Font.DemiBold; color: mainButton.label }
                }
            }
        }
    }

    DatePickerDialog {
        id: datePicker
        parent: Overlay.overlay
        firstDate: form.firstDate
        lastDate: form.lastDate
        selectedDate: form.openDate
        onPicked: date => form.pickDate(date)
    }
    TimePickerDialog {
        id: timePicker
        parent: Overlay.overlay
        hour: form.hour
        minute: form.minute
        onPicked: (hour, minute) => form.pickTime(hour, minute)
    }
}
