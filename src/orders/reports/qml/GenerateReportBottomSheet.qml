pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit
import Velto.Orders

// Uploads a report PDF, ticks the tests it covers and submits it to the order.
//   order, orderData   the order (opaque) and, for display, as a map
//   done(order)        after a successful submit; close() for the close button or Esc
SheetFrame {
    id: sheet

    property var order
    property var orderData: ({})

    signal done(var order)
    signal close()

    objectName: "GenerateReportBottomSheet"
    title: "Generate Report"
    subtitle: "Upload report and select which tests are ready."
    maxHeightFactor: 0.85
    onCloseRequested: sheet.close()
    // Enter submits once the sheet can be (Ctrl+Enter inside the remarks).
    onAccepted: sheet.submit()

    function submit() {
        if (controller.canSubmit && !controller.submitting)
            controller.submit()
    }

    GenerateReportSheetController {
        id: controller
        order: sheet.order
        remarks: remarksField.text
        onDone: order => sheet.done(order)
    }

    // The upload area: a button, so Tab reaches it and Enter or Space picks the file.
    AbstractButton {
        objectName: "uploadBox"
        visible: !controller.hasFile
        enabled: !controller.uploading
        Layout.fillWidth: true
        padding: 20
        implicitHeight: implicitContentHeight + topPadding + bottomPadding
        focusPolicy: Qt.StrongFocus
        Accessible.name: "Tap to upload PDF report"
        onClicked: controller.pickAndUpload()
        HoverHandler { cursorShape: Qt.PointingHandCursor }
        background: Rectangle {
            radius: Theme.radiusMedium
            color: Theme.withOpacity(controller.errorText.length > 0 ? Theme.colors.error : Theme.colors.primary, 0.05)
            border.color: controller.errorText.length > 0 ? Theme.colors.error : Theme.colors.border
        }
        contentItem: ColumnLayout {
            spacing: 6
            AppIcon {
                Layout.alignment: Qt.AlignHCenter
                visible: !controller.uploading
                glyph: IconHelper.getLucideIcon("upload")
                size: 28
                color: controller.errorText.length > 0 ? Theme.ink.error : Theme.ink.primary
            }
            BusyIndicator {
                Layout.alignment: Qt.AlignHCenter
                visible: controller.uploading
                running: controller.uploading
            }
            Text {
                textFormat: Text.PlainText
                Layout.alignment: Qt.AlignHCenter
                text: controller.uploading ? "Uploading…" : "Tap to upload PDF report"
                font.family: Theme.fontFamily
                font.pixelSize: 14
                font.weight: Font.DemiBold
                color: Theme.colors.textPrimary
            }
            Text {
                textFormat: Text.PlainText
                objectName: "uploadNote"
                visible: !controller.uploading
                Layout.alignment: Qt.AlignHCenter
                text: controller.errorText.length > 0 ? controller.errorText : "PDF files only"
                font.family: Theme.fontFamily
                font.pixelSize: 12
                color: controller.errorText.length > 0 ? Theme.ink.error : Theme.colors.textSecondary
            }
        }
    }
    RowLayout {
        objectName: "uploadedRow"
        visible: controller.hasFile
        Layout.fillWidth: true
        spacing: 10
        AppIcon { glyph: IconHelper.getLucideIcon("file-check"); size: 24; color: Theme.ink.success }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Text {
                textFormat: Text.PlainText
                objectName: "uploadedName"
                Layout.fillWidth: true
                text: controller.fileLabel
                font.family: Theme.fontFamily
                font.pixelSize: 14
                font.weight: Font.DemiBold
                color: Theme.colors.textPrimary
                elide: Text.ElideRight
            }
            Text {
                textFormat: Text.PlainText
                text: "File ready"
                font.family: Theme.fontFamily
                font.pixelSize: 12
                color: Theme.ink.success
            }
        }
        AppButton {
            objectName: "replaceFile"
            kind: "text"
            text: "Replace"
            Accessible.name: "Replace"
            enabled: !controller.uploading
            onClicked: controller.pickAndUpload()
        }
    }

    // The tests.
    RowLayout {
        visible: controller.tests.length > 0
        Layout.fillWidth: true
        Text {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: "Select ready tests"
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.weight: Font.DemiBold
            color: Theme.colors.textPrimary
        }
        AppButton {
            objectName: "selectAll"
            kind: "text"
            text: controller.selectAllText
            Accessible.name: controller.selectAllText
            onClicked: controller.toggleAll()
        }
    }
    Repeater {
        model: controller.tests
        delegate: CheckBox {
            id: test
            required property var modelData
            objectName: "testCheck"
            Layout.fillWidth: true
            checked: test.modelData.ticked
            text: test.modelData.testName
            Accessible.name: test.modelData.testName
            font.family: Theme.fontFamily
            font.weight: test.modelData.ticked ? Font.DemiBold : Font.Normal
            // Drawn here: the style's label keeps its own colour in the dark theme.
            contentItem: Text {
                textFormat: Text.PlainText
                leftPadding: test.indicator.width + test.spacing
                verticalAlignment: Text.AlignVCenter
                text: test.text
                font: test.font
                color: test.modelData.ticked ? Theme.ink.accent : Theme.colors.textPrimary
                elide: Text.ElideRight
            }
            onClicked: controller.toggle(test.modelData.labTestId)
        }
    }
    Text {
        textFormat: Text.PlainText
        objectName: "testCount"
        visible: controller.countText.length > 0
        text: controller.countText
        font.family: Theme.fontFamily
        font.pixelSize: 12
        color: Theme.colors.textSecondary
    }

    TextAreaFormField {
        id: remarksField
        objectName: "reportRemarks"
        Layout.fillWidth: true
        Layout.topMargin: 6 // room for the label on the outline
        label: "Remarks (optional)"
        lines: 2
        prefixIcon: IconHelper.getLucideIcon("message-circle")
        onAccepted: sheet.submit()
    }

    footer: [
        FilledButton {
            objectName: "submitReport"
            Layout.fillWidth: true
            fill: controller.canSubmit ? Theme.colors.accent : Theme.colors.textMuted
            enabled: controller.canSubmit && !controller.submitting
            glyph: IconHelper.getLucideIcon("file-text")
            text: "Generate Report"
            busy: controller.submitting
            busyText: "Generating…"
            onClicked: sheet.submit()
        },
        Text {
            textFormat: Text.PlainText
            objectName: "submitHint"
            visible: controller.hint.length > 0
            Layout.alignment: Qt.AlignHCenter
            text: controller.hint
            font.family: Theme.fontFamily
            font.pixelSize: 12
            color: Theme.colors.textSecondary
        }
    ]
}
