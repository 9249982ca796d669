import QtQuick
import QtQuick.Layouts
import Velto.Kit

// Step 1 of the lab wizard: the address; City beside State and Country beside Pin code.
LabStepPage {
    id: step

    required property FormModel form

    heading: "Address Details"
    subtitle: "Enter the laboratory's physical address"

    CustomTextFormField {
        objectName: "labAddress1Field"
        Layout.fillWidth: true
        label: "Address Line 1"
        isRequired: true
        prefixIcon: IconHelper.getLucideIcon("map-pin")
        form: step.form
        fieldKey: "address1"
    }
    CustomTextFormField {
        objectName: "labAddress2Field"
        Layout.fillWidth: true
        label: "Address Line 2"
        prefixIcon: IconHelper.getLucideIcon("map-pin")
        form: step.form
        fieldKey: "address2"
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 12
        CustomTextFormField {
            objectName: "labCityField"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop
            label: "City"
            isRequired: true
            form: step.form
            fieldKey: "city"
        }
        CustomTextFormField {
            objectName: "labStateField"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop
            label: "State"
            isRequired: true
            form: step.form
            fieldKey: "state"
        }
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 12
        CustomTextFormField {
            objectName: "labCountryField"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop
            label: "Country"
            isRequired: true
            form: step.form
            fieldKey: "country"
        }
        CustomTextFormField {
            objectName: "labPinCodeField"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop
            label: "Pin code"
            isRequired: true
            inputMethodHints: Qt.ImhDigitsOnly
            form: step.form
            fieldKey: "pinCode"
        }
    }
}
