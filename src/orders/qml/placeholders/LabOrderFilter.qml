import QtQuick
import QtQuick.Layouts
import Velto.Shell

// The filter and sort panel of the order list, with the ten values it opens with; "Apply"
// hands them back unchanged.
//   values          the ten current values (LabOrdersScreenController.filters)
//   apply(values)   emitted with the values to apply
Item {
    id: panel

    property var values: ({})

    signal apply(var values)

    objectName: "LabOrderFilter"
    implicitWidth: 360
    implicitHeight: 320

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.spacingLarge
        spacing: Theme.spacingMedium
        FilterPanelHeader {
            Layout.fillWidth: true
            title: "Filter & Sort"
        }
        AppText {
            Layout.fillWidth: true
            color: Theme.colors.textSecondary
            wrapMode: Text.WordWrap
            text: "Sorted by " + (panel.values.sortField || "date created") + ", " + (panel.values.sortOrder || "desc")
        }
        Item { Layout.fillHeight: true }
        AppButton {
            objectName: "filterApply"
            Layout.fillWidth: true
            text: "Apply"
            onClicked: {
                panel.apply(panel.values)
                FilterAdaptiveController.closePanel(panel, panel.values)
            }
        }
    }
}
