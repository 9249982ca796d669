pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit

// A modal time picker with the theme's picker colours: the hour (0-23) and the minute
// each on a wheel in a tinted field, then Cancel / OK.
//   hour, minute    where the wheels stand when it opens (the time of day by default)
//   minuteStep      the minutes offered (1: every minute; 5: 00, 05, ...)
//   title           the small line on top ("Select time")
//   picked(hour, minute)   OK; Cancel, Esc or a press outside answer nothing
// Keyboard: Tab moves between the wheels, the arrows turn the focused one, Enter answers OK.
AppDialog {
    id: picker

    property int hour: new Date().getHours()
    property int minute: new Date().getMinutes()
    property int minuteStep: 1
    title: "Select time"

    signal picked(int hour, int minute)

    objectName: "timePicker"
    focus: true
    width: Math.min(320, (parent ? parent.width : 320) - 2 * Theme.spacingMedium)
    header: null
    // Sized by the column below (the frame's own content is a text).
    contentItem: Item {}
    contentWidth: wheels.implicitWidth
    contentHeight: wheels.implicitHeight
    // The wheels are placed once shown: a wheel that is not yet on screen keeps its index
    // but not its position.
    onOpened: {
        hours.currentIndex = picker.hour
        minutes.currentIndex = Math.floor(picker.minute / picker.minuteStep)
        hours.forceActiveFocus()
    }

    function answer() {
        picker.picked(hours.currentIndex, minutes.currentIndex * picker.minuteStep)
        picker.close()
    }

    component Wheel: Tumbler {
        id: wheel

        property int step: 1

        signal entered()

        implicitWidth: 88
        implicitHeight: 180
        visibleItemCount: 3
        activeFocusOnTab: true
        Keys.onUpPressed: wheel.currentIndex = (wheel.currentIndex + wheel.count - 1) % wheel.count
        Keys.onDownPressed: wheel.currentIndex = (wheel.currentIndex + 1) % wheel.count
        Keys.onReturnPressed: wheel.entered()
        Keys.onEnterPressed: wheel.entered()
        background: Rectangle {
            radius: Theme.radiusMedium
            color: Theme.withOpacity(Theme.colors.secondary, 0.2)
            border.width: wheel.activeFocus ? 2 : 0
            border.color: Theme.colors.accent
        }
        delegate: Component {
            AppText {
                required property int index
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                style: Theme.text.headlineLarge
                color: Theme.colors.textPrimary
                opacity: 1.0 - Math.abs(Tumbler.displacement) / 2
                text: String(index * wheel.step).padStart(2, "0")
            }
        }
    }

    ColumnLayout {
        id: wheels
        width: parent ? parent.width : implicitWidth
        spacing: Theme.spacingMedium

        AppText {
            style: Theme.text.labelMedium
            color: Theme.colors.textSecondary
            text: picker.title
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.spacingSmall
            Wheel {
                id: hours
                objectName: "timePickerHours"
                model: 24
                Accessible.name: "Hour"
                onEntered: picker.answer()
            }
            AppText {
                style: Theme.text.headlineLarge
                text: ":"
            }
            Wheel {
                id: minutes
                objectName: "timePickerMinutes"
                model: Math.ceil(60 / picker.minuteStep)
                step: picker.minuteStep
                Accessible.name: "Minute"
                onEntered: picker.answer()
            }
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: Theme.spacingXSmall
            AppButton {
                objectName: "timePickerCancel"
                kind: "text"
                text: "Cancel"
                Accessible.name: "Cancel"
                onClicked: picker.close()
            }
            AppButton {
                objectName: "timePickerOk"
                kind: "text"
                text: "OK"
                Accessible.name: "OK"
                onClicked: picker.answer()
            }
        }
    }
}
