import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Shell
import Velto.Labs

// Where the wizard asks for the lab's location: the latitude and longitude as numbers.
// It answers {"latitude", "longitude"}, or nothing when left without a choice.
//   ask(latitude, longitude)   opens it with the current coordinates (each may be undefined)
//   answered(answer)           the map, or undefined
AppDialog {
    id: dialog

    required property LabFormController controller
    property string latitudeText
    property string longitudeText
    readonly property var answer: dialog.controller.coordinatesFrom(dialog.latitudeText, dialog.longitudeText)

    signal answered(var answer)

    function ask(latitude, longitude) {
        dialog.latitudeText = latitude === undefined ? "" : String(latitude)
        dialog.longitudeText = longitude === undefined ? "" : String(longitude)
        dialog.open()
    }

    objectName: "locationDialog"
    title: "Pick Location"
    onAccepted: dialog.answered(dialog.answer)
    onRejected: dialog.answered(undefined)

    contentItem: ColumnLayout {
        spacing: 12
        CustomTextFormField {
            objectName: "latitudeField"
            Layout.fillWidth: true
            label: "Latitude"
            focus: true
            text: dialog.latitudeText
            onTextChanged: dialog.latitudeText = text
            onAccepted: if (dialog.answer !== undefined) dialog.accept()
        }
        CustomTextFormField {
            objectName: "longitudeField"
            Layout.fillWidth: true
            label: "Longitude"
            text: dialog.longitudeText
            onTextChanged: dialog.longitudeText = text
            onAccepted: if (dialog.answer !== undefined) dialog.accept()
        }
    }

    footer: RowLayout {
        spacing: 8
        Item { Layout.fillWidth: true }
        AppButton {
            kind: "text"
            text: "Cancel"
            onClicked: dialog.reject()
        }
        AppButton {
            objectName: "useLocation"
            Layout.rightMargin: 16
            Layout.bottomMargin: 16
            enabled: dialog.answer !== undefined
            text: "Use Location"
            onClicked: dialog.accept()
        }
    }
}
