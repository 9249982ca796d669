import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit
import Velto.Labs

// The wizard's bottom bar: "Previous" from the second step on, and the main button,
// "Next" or, on the last step, "Submit" (a small spinner while saving; disabled while
// Submit cannot run).
Rectangle {
    id: bar

    required property LabFormController controller
    readonly property bool last: bar.controller.currentStep === 3

    implicitHeight: row.implicitHeight + 32
    color: Theme.colors.surface

    Rectangle {
        anchors.top: parent.top
        width: parent.width
        height: 1
        color: Theme.colors.divider
    }

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12

        AppButton {
            objectName: "previousStep"
            visible: bar.controller.currentStep > 0
            kind: "outlined"
            text: "Previous"
            onClicked: bar.controller.previousStep()
        }
        AppButton {
            id: mainButton
            objectName: bar.last ? "submitLab" : "nextStep"
            Layout.fillWidth: true
            text: bar.controller.submitting ? "" : bar.last ? "Submit" : "Next"
            Accessible.name: bar.last ? "Submit" : "Next"
            enabled: !bar.last || bar.controller.canSubmit
            onClicked: bar.last ? bar.controller.submit() : bar.controller.nextStep()
            BusyIndicator {
                anchors.centerIn: parent
                width: 24
                height: 24
                visible: bar.controller.submitting
                running: visible
            }
        }
    }
}
