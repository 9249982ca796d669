pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit
import Velto.Catalogue

// The mapping form of one test in the shared sheet frame: a card per service type the
// test offers (a switch, then base and offer price and priority with the effective
// price), parameter overrides, the reporting time, the lab's name, instructions and the
// active flag; "Cancel" and "Save". A test without service types shows only why it
// cannot be mapped. Save checks the fields and hands the body to the opener, which
// closes the form once the server has taken it.
//   controller   the LabTestFormController
//   compact      narrower than 400 px: the price fields stacked
SheetFrame {
    id: formFrame

    required property LabTestFormController controller
    readonly property bool compact: formFrame.width < 400

    objectName: "labTestForm"
    title: formFrame.controller.hasServiceTypes ? formFrame.controller.title : ""
    subtitle: formFrame.controller.hasServiceTypes ? formFrame.controller.testName : ""
    acceptEnabled: formFrame.controller.hasServiceTypes && !formFrame.controller.submitting
    onCloseRequested: SheetPresenter.close(formFrame)
    onAccepted: formFrame.controller.submit()

    Connections {
        target: formFrame.controller
        function onCloseRequested() { SheetPresenter.close(formFrame, true) }
    }

    // A section's heading with an optional hint under it.
    component Heading: ColumnLayout {
        id: heading
        required property string text
        property string hint
        Layout.fillWidth: true
        Layout.topMargin: 8
        spacing: 2
        AppText {
            Layout.fillWidth: true
            style: Theme.text.titleSmall
            text: heading.text
        }
        AppText {
            Layout.fillWidth: true
            visible: heading.hint.length > 0
            style: Theme.text.bodySmall
            color: Theme.colors.textSecondary
            wrapMode: Text.WordWrap
            text: heading.hint
        }
    }

    // Without service types: only why, and "Close".
    ColumnLayout {
        objectName: "noServiceTypes"
        visible: !formFrame.controller.hasServiceTypes
        Layout.fillWidth: true
        spacing: 12
        AppIcon {
            Layout.alignment: Qt.AlignHCenter
            glyph: IconHelper.getLucideIcon("alert-triangle")
            size: 48
            color: "#FF9800"
        }
        AppText {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            style: Theme.text.titleMedium
            text: "No Service Types Available"
        }
        AppText {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            style: Theme.text.bodyMedium
            color: Theme.colors.textSecondary
            text: "This test does not support any service types. Please contact support."
        }
        AppButton {
            objectName: "noServiceTypesClose"
            Layout.alignment: Qt.AlignHCenter
            text: "Close"
            onClicked: SheetPresenter.close(formFrame)
        }
    }

    ColumnLayout {
        visible: formFrame.controller.hasServiceTypes
        Layout.fillWidth: true
        spacing: 12

        Heading {
            text: "Service Types & Pricing"
            hint: "Toggle each service type to make it available. Configure pricing and priority for available services."
        }
        Repeater {
            // By code: a card and its fields stay while its values change.
            model: formFrame.controller.serviceCodes
            delegate: Rectangle {
                id: serviceCard
                required property int index
                readonly property var modelData: formFrame.controller.serviceCards[serviceCard.index] ?? ({})
                readonly property string code: formFrame.controller.serviceCodes[serviceCard.index] ?? ""
                objectName: "serviceCard:" + serviceCard.code
                Layout.fillWidth: true
                implicitHeight: cardColumn.implicitHeight + 24
                radius: Theme.radiusMedium
                color: Theme.colors.surface
                border.width: serviceCard.modelData.on ? 2 : 1
                border.color: serviceCard.modelData.on ? Theme.colors.primary : Theme.colors.border

                ColumnLayout {
                    id: cardColumn
                    x: 12
                    y: 12
                    width: serviceCard.width - 24
                    spacing: 10
                    RowLayout {
                        Layout.fillWidth: true
                        Switch {
                            objectName: "serviceSwitch:" + serviceCard.code
                            checkable: false
                            checked: serviceCard.modelData.on
                            Accessible.name: serviceCard.modelData.title
                            onClicked: formFrame.controller.toggleServiceType(serviceCard.code)
                        }
                        AppText {
                            Layout.fillWidth: true
                            style: Theme.text.titleSmall
                            text: serviceCard.modelData.title
                        }
                        Rectangle {
                            visible: serviceCard.modelData.on
                            implicitWidth: available.implicitWidth + 14
                            implicitHeight: available.implicitHeight + 6
                            radius: 10
                            color: Theme.withOpacity("#4CAF50", 0.15)
                            AppText {
                                id: available
                                anchors.centerIn: parent
                                style: Theme.text.labelSmall
                                color: "#2E7D32"
                                text: "Available"
                            }
                        }
                    }
                    GridLayout {
                        visible: serviceCard.modelData.on
                        Layout.fillWidth: true
                        columns: formFrame.compact ? 1 : 3
                        columnSpacing: 8
                        rowSpacing: 8
                        CustomTextFormField {
                            id: baseField
                            objectName: "basePrice:" + serviceCard.code
                            Layout.fillWidth: true
                            // Top-aligned: the offer's "No offer" line under it would raise it.
                            Layout.alignment: Qt.AlignTop
                            Layout.preferredWidth: 3
                            label: formFrame.compact ? "Base Price (₹)" : "Base (₹)"
                            inputMethodHints: Qt.ImhFormattedNumbersOnly
                            form: formFrame.controller.form
                            fieldKey: serviceCard.code + ":basePrice"
                            Connections {
                                target: baseField.input
                                function onTextEdited() {
                                    formFrame.controller.updatePricing(serviceCard.code, "basePrice", baseField.text)
                                }
                            }
                        }
                        CustomTextFormField {
                            id: offerField
                            objectName: "offerPrice:" + serviceCard.code
                            Layout.fillWidth: true
                            Layout.alignment: Qt.AlignTop
                            Layout.preferredWidth: 3
                            label: formFrame.compact ? "Offer Price (₹)" : "Offer (₹)"
                            helperText: offerField.text.length === 0 ? "No offer" : ""
                            inputMethodHints: Qt.ImhFormattedNumbersOnly
                            form: formFrame.controller.form
                            fieldKey: serviceCard.code + ":offerPrice"
                            Connections {
                                target: offerField.input
                                function onTextEdited() {
                                    formFrame.controller.updatePricing(serviceCard.code, "offerPrice", offerField.text)
                                }
                            }
                        }
                        CustomTextFormField {
                            id: priorityField
                            objectName: "priority:" + serviceCard.code
                            Layout.fillWidth: true
                            Layout.alignment: Qt.AlignTop
                            Layout.preferredWidth: 2
                            label: "Priority"
                            inputMethodHints: Qt.ImhFormattedNumbersOnly
                            form: formFrame.controller.form
                            fieldKey: serviceCard.code + ":priority"
                            Connections {
                                target: priorityField.input
                                function onTextEdited() {
                                    formFrame.controller.updatePricing(serviceCard.code, "priority", priorityField.text)
                                }
                            }
                        }
                    }
                    RowLayout {
                        visible: serviceCard.modelData.on
                        spacing: 6
                        AppText {
                            style: Theme.text.bodyMedium
                            color: Theme.colors.textSecondary
                            text: "Effective Price:"
                        }
                        AppText {
                            objectName: "effectivePrice:" + serviceCard.code
                            style: Theme.text.titleSmall
                            color: serviceCard.modelData.offerActive ? "#2E7D32" : Theme.ink.primary
                            text: serviceCard.modelData.effectiveText
                        }
                    }
                }
            }
        }

        Heading {
            text: "Test Parameters"
            hint: "Override master test parameters for this lab"
        }
        RowLayout {
            Layout.fillWidth: true
            CustomTextFormField {
                id: parameterName
                objectName: "parameterName"
                Layout.fillWidth: true
                label: "Parameter name"
                onAccepted: {
                    formFrame.controller.addParameter(parameterName.text)
                    parameterName.text = ""
                }
            }
            ToolIconButton {
                objectName: "addParameter"
                glyph: IconHelper.getLucideIcon("plus")
                label: "Add parameter"
                color: Theme.colors.primary
                onClicked: {
                    formFrame.controller.addParameter(parameterName.text)
                    parameterName.text = ""
                }
            }
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: parameterColumn.implicitHeight + 16
            radius: Theme.radiusMedium
            color: "transparent"
            border.width: 1
            border.color: Theme.colors.border
            ColumnLayout {
                id: parameterColumn
                x: 12
                y: 8
                width: parent.width - 24
                spacing: 0
                AppText {
                    visible: formFrame.controller.parameters.length === 0
                    Layout.fillWidth: true
                    Layout.topMargin: 6
                    Layout.bottomMargin: 6
                    style: Theme.text.bodySmall
                    color: Theme.colors.textSecondary
                    text: "No parameters added"
                }
                Repeater {
                    model: formFrame.controller.parameters
                    delegate: RowLayout {
                        id: parameterRow
                        required property var modelData
                        required property int index
                        Layout.fillWidth: true
                        AppText {
                            Layout.fillWidth: true
                            style: Theme.text.bodyMedium
                            elide: Text.ElideRight
                            text: parameterRow.modelData.name
                        }
                        Rectangle {
                            implicitWidth: calc.implicitWidth + 12
                            implicitHeight: calc.implicitHeight + 4
                            radius: 8
                            color: Theme.withOpacity(parameterRow.modelData.calculated ? "#9C27B0" : "#9E9E9E", 0.15)
                            AppText {
                                id: calc
                                anchors.centerIn: parent
                                style: Theme.text.labelSmall
                                color: parameterRow.modelData.calculated ? "#9C27B0" : "#757575"
                                text: parameterRow.modelData.calculated ? "Calc" : "Not Calc"
                            }
                        }
                        Switch {
                            checkable: false
                            checked: parameterRow.modelData.calculated
                            Accessible.name: "Calculated"
                            onClicked: formFrame.controller.toggleParameterCalculated(parameterRow.index)
                        }
                        ToolIconButton {
                            glyph: IconHelper.getLucideIcon("circle-x")
                            label: "Remove parameter"
                            color: Theme.colors.error
                            onClicked: formFrame.controller.removeParameter(parameterRow.index)
                        }
                    }
                }
            }
        }

        CustomTextFormField {
            objectName: "reportingTime"
            Layout.fillWidth: true
            label: "Reporting Time (Hours)"
            inputMethodHints: Qt.ImhDigitsOnly
            form: formFrame.controller.form
            fieldKey: "reportingTime"
        }

        CustomTextFormField {
            objectName: "labTestName"
            Layout.fillWidth: true
            label: "Lab's Test Name (Optional)"
            helperText: "Name used by the lab"
            form: formFrame.controller.form
            fieldKey: "labTestName"
        }

        Heading { text: "Instructions for Patients" }
        RowLayout {
            Layout.fillWidth: true
            CustomTextFormField {
                id: newInstruction
                objectName: "newInstruction"
                Layout.fillWidth: true
                label: "Add an instruction"
                onAccepted: {
                    formFrame.controller.addInstruction(newInstruction.text)
                    newInstruction.text = ""
                }
            }
            ToolIconButton {
                objectName: "addInstruction"
                glyph: IconHelper.getLucideIcon("plus")
                label: "Add instruction"
                color: Theme.colors.primary
                onClicked: {
                    formFrame.controller.addInstruction(newInstruction.text)
                    newInstruction.text = ""
                }
            }
        }
        Repeater {
            model: formFrame.controller.instructions
            delegate: Rectangle {
                id: instruction
                required property string modelData
                required property int index
                Layout.fillWidth: true
                implicitHeight: instructionRow.implicitHeight + 8
                radius: Theme.radiusSmall
                color: "transparent"
                border.width: 1
                border.color: Theme.colors.border
                RowLayout {
                    id: instructionRow
                    x: 12
                    width: parent.width - 16
                    anchors.verticalCenter: parent.verticalCenter
                    AppText {
                        Layout.fillWidth: true
                        wrapMode: Text.WordWrap
                        style: Theme.text.bodyMedium
                        text: instruction.modelData
                    }
                    ToolIconButton {
                        glyph: IconHelper.getLucideIcon("x")
                        size: 14
                        label: "Remove instruction"
                        onClicked: formFrame.controller.removeInstruction(instruction.index)
                    }
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.topMargin: 8
            implicitHeight: activeRow.implicitHeight + 20
            radius: Theme.radiusMedium
            color: Theme.withOpacity(Theme.colors.primary, 0.05)
            border.width: 1
            border.color: Theme.colors.border
            RowLayout {
                id: activeRow
                x: 12
                width: parent.width - 24
                anchors.verticalCenter: parent.verticalCenter
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    AppText {
                        style: Theme.text.titleSmall
                        text: "Active Status"
                    }
                    AppText {
                        objectName: "activeStatusText"
                        style: Theme.text.bodySmall
                        color: Theme.colors.textSecondary
                        text: formFrame.controller.isActive ? "Visible to customers" : "Hidden from customers"
                    }
                }
                Switch {
                    objectName: "activeSwitch"
                    checked: formFrame.controller.isActive
                    Accessible.name: "Active Status"
                    onToggled: formFrame.controller.isActive = checked
                }
            }
        }
    }

    footer: [
        RowLayout {
            visible: formFrame.controller.hasServiceTypes
            Layout.fillWidth: true
            spacing: 8
            Item { Layout.fillWidth: true }
            AppButton {
                objectName: "formCancel"
                kind: "outlined"
                text: "Cancel"
                onClicked: SheetPresenter.close(formFrame)
            }
            FilledButton {
                objectName: "formSave"
                text: "Save"
                busy: formFrame.controller.submitting
                onClicked: formFrame.controller.submit()
            }
        }
    ]
}
