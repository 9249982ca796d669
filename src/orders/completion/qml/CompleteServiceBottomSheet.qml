pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit
import Velto.Orders

// Completes the order's service: the form of its workflow type (sample, scan, device
// readings or procedure) with optional remarks, checked when submitted.
//   order, orderData   the order (opaque) and, for display, as a map
//   done(order)        after a successful completion, with the returned order
//   close()            the close button or Esc
SheetFrame {
    id: sheet

    property var order
    property var orderData: ({})
    property var payload
    // The day the date picker answered, until the time picker answers too.
    property string pickedDay

    signal close()
    signal done(var order)

    objectName: "CompleteServiceBottomSheet"
    implicitWidth: 560
    title: controller.headerTitle
    subtitle: controller.headerSubtitle
    headerName: "completeServiceHeader"
    maxHeightFactor: 0.85
    onCloseRequested: sheet.close()
    onAccepted: controller.submit()

    // Yesterday or today, then the time of day.
    function pickCollectionTime() {
        datePicker.firstDate = controller.firstCollectionDay()
        datePicker.lastDate = controller.lastCollectionDay()
        datePicker.selectedDate = controller.lastCollectionDay()
        datePicker.open()
    }

    CompleteServiceController {
        id: controller
        order: sheet.order
        onCompleted: order => sheet.done(order)
    }

    // A one-line field bound to the form's text of `fieldKey` and its message.
    component LineField: CustomTextFormField {
        id: line
        objectName: "field:" + line.fieldKey
        Layout.fillWidth: true
    }
    // The same over several lines (Ctrl+Enter answers accepted()).
    component AreaField: TextAreaFormField {
        id: area
        objectName: "field:" + area.fieldKey
        Layout.fillWidth: true
    }

    // The sample.
    ColumnLayout {
        visible: controller.fieldSet === "SAMPLE_BASED"
        Layout.fillWidth: true
        spacing: Theme.spacingMedium
        LineField {
            form: controller.fields
            fieldKey: "sampleId"
            label: "Sample ID"
            prefixIcon: IconHelper.getLucideIcon("hash")
        }
        LineField {
            form: controller.fields
            fieldKey: "sampleType"
            label: "Sample Type (e.g. Blood, Urine)"
            prefixIcon: IconHelper.getLucideIcon("droplet")
        }
        LineField {
            form: controller.fields
            fieldKey: "sampleVolume"
            label: "Volume (e.g. 5ml)"
            prefixIcon: IconHelper.getLucideIcon("flask-conical")
        }
        // The collection time: a date, then a time; drawn as the fields around it.
        AbstractButton {
            id: timeField
            objectName: "collectionTime"
            Layout.fillWidth: true
            implicitHeight: 48
            padding: 0
            Accessible.name: "Collection Time (optional)"
            Accessible.description: controller.collectionTimeText
            onClicked: sheet.pickCollectionTime()
            Keys.onReturnPressed: sheet.pickCollectionTime()
            HoverHandler { cursorShape: Qt.PointingHandCursor }
            background: Rectangle {
                radius: Theme.radiusMedium
                color: Theme.colors.surface
                border.width: timeField.activeFocus ? 2 : 1
                border.color: timeField.activeFocus ? Theme.colors.accent : Theme.colors.border
                Rectangle {
                    // The label on the outline, as a filled field's.
                    x: 12
                    y: -height / 2
                    width: childrenRect.width + 8
                    height: childrenRect.height
                    color: Theme.colors.surface
                    AppText {
                        x: 4
                        style: Theme.text.labelMedium
                        color: timeField.activeFocus ? Theme.ink.accent : Theme.ink.primary
                        text: "Collection Time (optional)"
                    }
                }
            }
            contentItem: Item {
                AppIcon {
                    x: 14
                    anchors.verticalCenter: parent.verticalCenter
                    glyph: IconHelper.getLucideIcon("clock")
                    size: 20
                    color: Theme.ink.primary
                }
                AppText {
                    objectName: "collectionTimeText"
                    x: 48
                    anchors.verticalCenter: parent.verticalCenter
                    style: Theme.text.bodyMedium
                    lineHeight: 1 // centred as the fields' one-line text
                    color: controller.hasCollectionTime ? Theme.colors.textPrimary : Theme.colors.textHint
                    text: controller.collectionTimeText
                }
                AppIcon {
                    anchors.right: parent.right
                    anchors.rightMargin: 14
                    anchors.verticalCenter: parent.verticalCenter
                    glyph: IconHelper.getLucideIcon("calendar")
                    size: 18
                    color: Theme.colors.textSecondary
                }
            }
        }
        AreaField {
            form: controller.fields
            fieldKey: "sampleHandlingNotes"
            onAccepted: controller.submit()
            label: "Handling Notes (optional)"
            prefixIcon: IconHelper.getLucideIcon("notebook-pen")
        }
    }

    // The scan.
    ColumnLayout {
        visible: controller.fieldSet === "IMAGING"
        Layout.fillWidth: true
        spacing: Theme.spacingMedium
        LineField {
            form: controller.fields
            fieldKey: "scanReferenceId"
            label: "Scan Reference ID"
            prefixIcon: IconHelper.getLucideIcon("hash")
        }
        LineField {
            form: controller.fields
            fieldKey: "scanType"
            label: "Scan Type (e.g. X-Ray, MRI, CT)"
            prefixIcon: IconHelper.getLucideIcon("scan-line")
        }
        LineField {
            form: controller.fields
            fieldKey: "scanRegion"
            label: "Scan Region (e.g. Chest, Abdomen)"
            prefixIcon: IconHelper.getLucideIcon("scan-eye")
        }
    }

    // The device and its readings.
    ColumnLayout {
        visible: controller.fieldSet === "DEVICE_BASED"
        Layout.fillWidth: true
        spacing: Theme.spacingMedium
        LineField {
            form: controller.fields
            fieldKey: "deviceId"
            label: "Device ID"
            prefixIcon: IconHelper.getLucideIcon("hash")
        }
        LineField {
            form: controller.fields
            fieldKey: "deviceModel"
            label: "Device Model"
            prefixIcon: IconHelper.getLucideIcon("activity")
        }
        RowLayout {
            Layout.fillWidth: true
            AppText {
                Layout.fillWidth: true
                style: Theme.text.labelLarge
                text: "Device Readings"
            }
            AppButton {
                objectName: "addReading"
                kind: "text"
                text: "Add"
                Accessible.name: "Add reading"
                leftPadding: 12
                rightPadding: 12
                contentItem: RowLayout {
                    spacing: 4
                    AppIcon { glyph: IconHelper.getLucideIcon("plus"); size: 16; color: Theme.ink.primary }
                    AppText { style: Theme.text.labelLarge; color: Theme.ink.primary; text: "Add" }
                }
                onClicked: controller.addReading()
            }
        }
        Repeater {
            model: controller.readings
            delegate: RowLayout {
                id: reading
                required property int index
                required property var modelData
                objectName: "reading:" + reading.index
                Layout.fillWidth: true
                spacing: Theme.spacingSmall
                CustomTextFormField {
                    id: readingKey
                    objectName: "readingKey"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    label: "Key (e.g. Heart Rate)"
                    text: reading.modelData.key
                    onTextChanged: controller.setReading(reading.index, readingKey.text, readingValue.text)
                }
                CustomTextFormField {
                    id: readingValue
                    objectName: "readingValue"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    label: "Value (e.g. 72 bpm)"
                    text: reading.modelData.value
                    onTextChanged: controller.setReading(reading.index, readingKey.text, readingValue.text)
                }
                ToolButton {
                    objectName: "removeReading"
                    visible: controller.canRemoveReading
                    Accessible.name: "Remove reading"
                    ToolTip.visible: hovered
                    ToolTip.text: "Remove reading"
                    contentItem: AppIcon {
                        glyph: IconHelper.getLucideIcon("x")
                        size: 18
                        color: Theme.ink.error
                    }
                    onClicked: controller.removeReading(reading.index)
                }
            }
        }
    }

    // The procedure.
    ColumnLayout {
        visible: controller.fieldSet === "PROCEDURE"
        Layout.fillWidth: true
        spacing: Theme.spacingMedium
        AreaField {
            form: controller.fields
            fieldKey: "procedureNotes"
            onAccepted: controller.submit()
            label: "Procedure Notes"
            lines: 3
            prefixIcon: IconHelper.getLucideIcon("notebook-pen")
        }
        Switch {
            id: biopsy
            objectName: "biopsyTaken"
            text: "Biopsy taken"
            Accessible.name: "Biopsy taken"
            font.family: Theme.fontFamily
            font.pixelSize: 14
            checked: controller.biopsyTaken
            onToggled: controller.biopsyTaken = biopsy.checked
        }
        LineField {
            form: controller.fields
            visible: controller.biopsyTaken
            fieldKey: "biopsySite"
            label: "Biopsy Site"
            prefixIcon: IconHelper.getLucideIcon("map-pin")
        }
    }

    AreaField {
        form: controller.fields
        fieldKey: "remarks"
        onAccepted: controller.submit()
        label: "Remarks (optional)"
        prefixIcon: IconHelper.getLucideIcon("message-circle")
    }

    footer: FilledButton {
        id: submit
        objectName: "submitCompletion"
        Layout.fillWidth: true
        text: controller.submitLabel
        glyph: IconHelper.getLucideIcon("check")
        busy: controller.submitting
        onClicked: controller.submit()
    }

    DatePickerDialog {
        id: datePicker
        parent: Overlay.overlay
        onPicked: date => {
            sheet.pickedDay = date
            const now = new Date()
            timePicker.hour = now.getHours()
            timePicker.minute = now.getMinutes()
            timePicker.open()
        }
    }
    TimePickerDialog {
        id: timePicker
        parent: Overlay.overlay
        onPicked: (hour, minute) => controller.chooseCollectionTime(sheet.pickedDay, hour, minute)
        onClosed: timeField.forceActiveFocus()
    }
}
