pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Velto.Kit

// A title over a wrapping row of filter chips, one per option value, or "No options
// available" without options.
//   title, chips ([{value, label, selected}]), toggled(value, selected)
ColumnLayout {
    id: selector

    property string title
    property var chips: []

    signal toggled(string value, bool selected)

    spacing: 8

    AppText {
        Layout.fillWidth: true
        style: Theme.text.labelLarge
        font.weight: Font.DemiBold
        text: selector.title
    }
    AppText {
        objectName: "noOptions"
        visible: selector.chips.length === 0
        Layout.fillWidth: true
        style: Theme.text.bodySmall
        color: Theme.colors.textSecondary
        text: "No options available"
    }
    Flow {
        visible: selector.chips.length > 0
        Layout.fillWidth: true
        spacing: 8
        Repeater {
            model: selector.chips
            delegate: BulkDiscountFilterChip {
                required property var modelData
                objectName: "chip:" + modelData.value
                text: modelData.label
                selected: modelData.selected
                onToggled: on => selector.toggled(modelData.value, on)
            }
        }
    }
}
