pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit

// A modal calendar for choosing one day, with the theme's picker colours: a header in
// the primary colour with the chosen day, a month page with its arrows, and Cancel / OK.
// Dates are "yyyy-MM-dd" texts (a date crossing to QML would become UTC's start of day).
//   firstDate, lastDate   the range that can be chosen ("" for no bound); days outside
//                         it are dimmed and cannot be pressed, the arrows stop at its ends
//   selectedDate          the day the picker opens on ("" for none)
//   openOn                with no day chosen, the day whose month shows first ("" for the
//                         range's last page)
//   title                 the header's small line ("Select date")
//   picked(date)          OK with a day chosen; Cancel, Esc or a press outside answer nothing
// Keyboard: arrows move the day (left/right by one, up/down by a week), Page Up / Page
// Down turn the page, Enter answers OK.
AppDialog {
    id: picker

    property string firstDate
    property string lastDate
    property string selectedDate
    property string openOn
    title: "Select date"

    signal picked(string date)

    objectName: "datePicker"
    focus: true
    width: Math.min(360, (parent ? parent.width : 360) - 2 * Theme.spacingMedium)
    padding: 0
    topPadding: 0
    header: null
    // Sized by the column below (the frame's own content is a text).
    contentItem: Item {}
    contentWidth: content.implicitWidth
    contentHeight: content.implicitHeight
    onAboutToShow: {
        days.firstDate = picker.firstDate
        days.lastDate = picker.lastDate
        days.selectedDate = picker.selectedDate
        if (days.selectedDate.length === 0 && picker.openOn.length > 0)
            days.showMonthOf(picker.openOn)
    }
    onOpened: content.forceActiveFocus()

    function answer() {
        if (days.selectedDate.length === 0)
            return
        picker.picked(days.selectedDate)
        picker.close()
    }

    DatePickerController {
        id: days
    }

    ColumnLayout {
        id: content
        width: parent ? parent.width : implicitWidth
        spacing: 0
        focus: true
        Keys.onLeftPressed: days.move(-1)
        Keys.onRightPressed: days.move(1)
        Keys.onUpPressed: days.move(-7)
        Keys.onDownPressed: days.move(7)
        Keys.onReturnPressed: picker.answer()
        Keys.onEnterPressed: picker.answer()
        Keys.onPressed: event => {
            if (event.key === Qt.Key_PageUp)
                days.showPrevious()
            else if (event.key === Qt.Key_PageDown)
                days.showNext()
        }

        // The header with the chosen day.
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: headerColumn.implicitHeight + 2 * Theme.spacingMedium
            color: Theme.colors.primary
            radius: Theme.radiusXLarge
            Rectangle {
                // Square lower corners under the rounded top.
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: Theme.radiusXLarge
                color: Theme.colors.primary
            }
            ColumnLayout {
                id: headerColumn
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                anchors.leftMargin: Theme.spacingLarge
                spacing: 4
                AppText {
                    style: Theme.text.labelMedium
                    color: Theme.dark ? "black" : "white"
                    text: picker.title
                }
                AppText {
                    objectName: "datePickerHeadline"
                    style: Theme.text.headlineMedium
                    color: Theme.dark ? "black" : "white"
                    text: days.headline
                }
            }
        }

        // The month and its arrows.
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.spacingLarge
            Layout.rightMargin: Theme.spacingSmall
            Layout.topMargin: Theme.spacingSmall
            AppText {
                objectName: "datePickerMonth"
                Layout.fillWidth: true
                style: Theme.text.titleSmall
                text: days.monthTitle
            }
            ToolButton {
                objectName: "datePickerPrevious"
                enabled: days.canShowPrevious
                Accessible.name: "Previous month"
                focusPolicy: Qt.NoFocus
                contentItem: AppIcon {
                    glyph: IconHelper.getLucideIcon("chevron-left")
                    size: 20
                    color: enabled ? Theme.colors.textPrimary : Theme.colors.textMuted
                }
                onClicked: days.showPrevious()
            }
            ToolButton {
                objectName: "datePickerNext"
                enabled: days.canShowNext
                Accessible.name: "Next month"
                focusPolicy: Qt.NoFocus
                contentItem: AppIcon {
                    glyph: IconHelper.getLucideIcon("chevron-right")
                    size: 20
                    color: enabled ? Theme.colors.textPrimary : Theme.colors.textMuted
                }
                onClicked: days.showNext()
            }
        }

        // The week's day names over six weeks of days.
        Grid {
            objectName: "datePickerGrid"
            Layout.alignment: Qt.AlignHCenter
            columns: 7
            columnSpacing: 2
            rowSpacing: 2
            Repeater {
                model: days.weekdays
                delegate: AppText {
                    required property string modelData
                    width: 40
                    horizontalAlignment: Text.AlignHCenter
                    style: Theme.text.labelMedium
                    color: Theme.colors.textSecondary
                    text: modelData
                }
            }
            Repeater {
                model: days.cells
                delegate: Item {
                    id: cell

                    required property var modelData

                    objectName: cell.modelData.inMonth ? "day:" + cell.modelData.day : ""
                    width: 40
                    height: 40

                    Rectangle {
                        anchors.centerIn: parent
                        width: 36
                        height: 36
                        radius: 18
                        visible: cell.modelData.inMonth
                        color: cell.modelData.chosen ? Theme.colors.accent
                             : dayArea.containsMouse && cell.modelData.selectable
                               ? Theme.withOpacity(Theme.colors.accent, 0.12) : "transparent"
                        border.width: cell.modelData.today && !cell.modelData.chosen ? 2 : 0
                        border.color: Theme.colors.accent
                    }
                    AppText {
                        anchors.centerIn: parent
                        visible: cell.modelData.inMonth
                        style: Theme.text.bodyMedium
                        text: cell.modelData.day
                        opacity: cell.modelData.selectable ? 1 : 0.38
                        color: cell.modelData.chosen ? (Theme.dark ? "black" : "white")
                             : cell.modelData.today ? Theme.ink.accent : Theme.colors.textPrimary
                    }
                    MouseArea {
                        id: dayArea
                        anchors.fill: parent
                        enabled: cell.modelData.inMonth && cell.modelData.selectable
                        hoverEnabled: true
                        cursorShape: dayArea.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
                        onClicked: days.select(cell.modelData.year, cell.modelData.month, cell.modelData.day)
                    }
                }
            }
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            Layout.margins: Theme.spacingSmall
            spacing: Theme.spacingXSmall
            AppButton {
                objectName: "datePickerCancel"
                kind: "text"
                text: "Cancel"
                Accessible.name: "Cancel"
                onClicked: picker.close()
            }
            AppButton {
                objectName: "datePickerOk"
                kind: "text"
                text: "OK"
                Accessible.name: "OK"
                enabled: days.selectedDate.length > 0
                onClicked: picker.answer()
            }
        }
    }
}
