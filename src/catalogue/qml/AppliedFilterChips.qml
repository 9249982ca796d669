pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Velto.Kit
import Velto.Catalogue

// The applied mapping, department and service-type filters under the total, each a chip
// in its colour whose cross removes it.
//   controller   the list's LabTestsScreenController
//   wide         the window is wider than 900 px (wider insets)
Item {
    id: chips

    required property LabTestsScreenController controller
    property bool wide: false

    objectName: "appliedFilterChips"
    implicitHeight: flow.visible ? flow.implicitHeight + 8 : 0
    visible: chips.controller.filterChips.length > 0

    Flow {
        id: flow
        x: chips.wide ? 24 : 16
        y: 8
        width: chips.width - 2 * flow.x
        spacing: 6
        visible: chips.controller.filterChips.length > 0
        Repeater {
            model: chips.controller.filterChips
            delegate: Rectangle {
                id: chip
                required property var modelData
                objectName: "filterChip:" + chip.modelData.key + ":" + chip.modelData.value
                width: chipRow.implicitWidth + 16
                height: 28
                radius: 14
                color: Theme.withOpacity(chip.modelData.color, 0.12)
                border.width: 1
                border.color: Theme.withOpacity(chip.modelData.color, 0.4)
                Row {
                    id: chipRow
                    anchors.centerIn: parent
                    spacing: 4
                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        style: Theme.text.labelMedium
                        color: chip.modelData.color
                        text: chip.modelData.text
                    }
                    ToolIconButton {
                        objectName: "removeFilterChip"
                        anchors.verticalCenter: parent.verticalCenter
                        implicitWidth: 22
                        implicitHeight: 22
                        padding: 2
                        glyph: IconHelper.getLucideIcon("x")
                        size: 12
                        color: chip.modelData.color
                        label: "Remove " + chip.modelData.text
                        onClicked: chips.controller.removeFilterChip(chip.modelData.key, chip.modelData.value)
                    }
                }
            }
        }
    }
}
