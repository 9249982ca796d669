import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit
import Velto.Settings

// The add/edit form of a panel doctor in the shared sheet frame. A blank name is refused
// with a message and the form stays; otherwise it closes and the save runs.
//   controller   the LabPanelDoctorSettingsController (its form holds the fields)
SheetFrame {
    id: formFrame

    required property LabPanelDoctorSettingsController controller

    function submit() {
        if (formFrame.controller.submitForm())
            SheetPresenter.close(formFrame, true)
    }

    objectName: "doctorForm"
    title: formFrame.controller.editing ? "Edit Panel Doctor" : "Add Panel Doctor"
    acceptEnabled: !formFrame.controller.saving
    onCloseRequested: SheetPresenter.close(formFrame)
    onAccepted: formFrame.submit()

    CustomTextFormField {
        objectName: "doctorName"
        Layout.fillWidth: true
        label: "Doctor Name *"
        showRequiredMarker: false
        helperText: "Enter doctor's full name"
        prefixIcon: IconHelper.getLucideIcon("user")
        form: formFrame.controller.form
        fieldKey: "name"
    }
    CustomTextFormField {
        objectName: "doctorSpeciality"
        Layout.fillWidth: true
        label: "Speciality"
        helperText: "e.g., Cardiologist, Dermatologist"
        prefixIcon: IconHelper.getLucideIcon("stethoscope")
        form: formFrame.controller.form
        fieldKey: "speciality"
    }
    TextAreaFormField {
        objectName: "doctorAddress"
        Layout.fillWidth: true
        label: "Address"
        placeholder: "Enter clinic/hospital address"
        lines: 2
        prefixIcon: IconHelper.getLucideIcon("map-pin")
        form: formFrame.controller.form
        fieldKey: "address"
    }

    footer: [
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Item { Layout.fillWidth: true }
            AppButton {
                objectName: "doctorFormCancel"
                kind: "outlined"
                text: "Cancel"
                onClicked: SheetPresenter.close(formFrame)
            }
            FilledButton {
                objectName: "doctorFormSubmit"
                text: formFrame.controller.editing ? "Update" : "Add Doctor"
                onClicked: formFrame.submit()
            }
        }
    ]
}
