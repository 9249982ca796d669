import QtQuick
import QtQuick.Layouts
import Velto.Kit
import Velto.Labs

// The wizard's four steps in a row, each as wide as the others.
RowLayout {
    id: indicator

    required property LabFormController controller
    property bool compact

    spacing: 0

    LabStep {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        index: 0
        title: "Basic Info"
        iconName: "info"
        currentStep: indicator.controller.currentStep
        compact: indicator.compact
        enabled: 0 <= indicator.controller.lastReachableStep
        onClicked: indicator.controller.goToStep(0)
    }
    LabStep {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        index: 1
        title: "Address"
        iconName: "map-pin"
        currentStep: indicator.controller.currentStep
        compact: indicator.compact
        enabled: 1 <= indicator.controller.lastReachableStep
        onClicked: indicator.controller.goToStep(1)
    }
    LabStep {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        index: 2
        title: "Documents"
        iconName: "file-text"
        currentStep: indicator.controller.currentStep
        compact: indicator.compact
        enabled: 2 <= indicator.controller.lastReachableStep
        onClicked: indicator.controller.goToStep(2)
    }
    LabStep {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        index: 3
        title: "Location"
        iconName: "navigation"
        last: true
        currentStep: indicator.controller.currentStep
        compact: indicator.compact
        enabled: 3 <= indicator.controller.lastReachableStep
        onClicked: indicator.controller.goToStep(3)
    }
}
