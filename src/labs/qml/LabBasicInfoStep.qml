import QtQuick
import QtQuick.Layouts
import Velto.Kit

// Step 0 of the lab wizard: the lab's name, e-mail and phone.
LabStepPage {
    id: step

    required property FormModel form

    heading: "Basic Information"
    subtitle: "Enter the laboratory's basic details"

    CustomTextFormField {
        objectName: "labNameField"
        Layout.fillWidth: true
        label: "Lab Name"
        isRequired: true
        prefixIcon: IconHelper.getLucideIcon("flask-conical")
        form: step.form
        fieldKey: "name"
    }
    CustomTextFormField {
        objectName: "labEmailField"
        Layout.fillWidth: true
        label: "Email"
        isRequired: true
        prefixIcon: IconHelper.getLucideIcon("mail")
        form: step.form
        fieldKey: "email"
    }
    CustomTextFormField {
        objectName: "labPhoneField"
        Layout.fillWidth: true
        label: "Phone"
        isRequired: true
        prefixIcon: IconHelper.getLucideIcon("phone")
        form: step.form
        fieldKey: "phone"
    }
}
