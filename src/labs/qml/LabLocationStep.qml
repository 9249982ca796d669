import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit
import Velto.Labs

// Step 3 of the lab wizard: a panel that picks the location (pressable while none is
// set), the coordinates once set with "Change Location", or the notice that one is needed.
LabStepPage {
    id: step

    required property LabFormController controller

    heading: "Location"
    subtitle: "Set the laboratory's location on map"

    AbstractButton {
        id: panel
        objectName: "pickLocation"
        Layout.fillWidth: true
        implicitHeight: 200
        enabled: !step.controller.hasLocation
        focusPolicy: Qt.StrongFocus
        Accessible.name: step.controller.hasLocation ? "Location Selected" : "Pick Location"
        onClicked: step.controller.pickLocation()
        background: Rectangle {
            radius: Theme.radiusLarge
            color: Theme.withOpacity(step.controller.hasLocation ? Theme.colors.success : Theme.colors.primary, 0.06)
            border.width: panel.visualFocus ? 2 : 1
            border.color: panel.visualFocus ? Theme.colors.borderFocus
                                            : Theme.withOpacity(step.controller.hasLocation ? Theme.colors.success
                                                                                            : Theme.colors.primary, 0.4)
        }
        contentItem: ColumnLayout {
            spacing: 8
            Item { Layout.fillHeight: true }
            AppIcon {
                Layout.alignment: Qt.AlignHCenter
                glyph: IconHelper.getLucideIcon("map-pin")
                size: 40
                color: step.controller.hasLocation ? Theme.ink.success : Theme.ink.primary
            }
            AppText {
                Layout.alignment: Qt.AlignHCenter
                style: Theme.text.titleMedium
                font.weight: Font.DemiBold
                text: step.controller.hasLocation ? "Location Selected" : "Pick Location"
            }
            AppText {
                objectName: "locationText"
                Layout.alignment: Qt.AlignHCenter
                color: Theme.colors.textSecondary
                text: step.controller.hasLocation ? step.controller.locationText : "Tap to select on map"
            }
            Item { Layout.fillHeight: true }
        }
        HoverHandler { cursorShape: panel.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor }
    }

    AppButton {
        objectName: "changeLocation"
        visible: step.controller.hasLocation
        Layout.fillWidth: true
        kind: "outlined"
        text: "Change Location"
        onClicked: step.controller.pickLocation()
    }

    RowLayout {
        objectName: "locationRequired"
        visible: !step.controller.hasLocation
        Layout.fillWidth: true
        spacing: 8
        AppIcon {
            Layout.alignment: Qt.AlignTop
            glyph: IconHelper.getLucideIcon("alert-circle")
            size: 16
            color: Theme.ink.error
        }
        AppText {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            color: Theme.ink.error
            text: "Location is required. Please select location using the location picker"
        }
    }
}
