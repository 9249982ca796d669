import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit
import Velto.Orders

// Raises a support ticket about the order, then shows the ticket's id.
//   payload   what the pressed tool carried (opaque), nothing from an event
//   close()   the close buttons or Esc
SheetFrame {
    id: sheet

    property var order
    property var orderData: ({})
    property var payload

    signal close()

    objectName: "RaiseDisputeBottomSheet"
    implicitWidth: 560
    title: controller.title
    subtitle: controller.submitted ? "" : "Please provide details about your dispute. Our support team will get back to you shortly."
    showHandle: true
    maxHeightFactor: 0.9
    acceptEnabled: !controller.submitted
    onCloseRequested: sheet.close()
    onAccepted: controller.submit()

    RaiseDisputeController {
        id: controller
        payload: sheet.payload
    }

    // The form.
    CustomTextFormField {
        objectName: "disputeSubject"
        Layout.fillWidth: true
        visible: !controller.submitted
        label: "Subject"
        helperText: "Brief summary of the issue"
        form: controller.form
        fieldKey: "subject"
    }
    TextAreaFormField {
        objectName: "disputeDescription"
        Layout.fillWidth: true
        Layout.topMargin: Theme.spacingXSmall // room for the label on the outline
        visible: !controller.submitted
        label: "Description"
        placeholder: "Detailed explanation of the dispute"
        lines: 5
        form: controller.form
        fieldKey: "description"
        onAccepted: controller.submit()
    }

    footer: AppButton {
        objectName: "submitDispute"
        Layout.fillWidth: true
        Layout.preferredHeight: 50
        visible: !controller.submitted
        text: controller.submitting ? "" : "Submit Dispute"
        enabled: !controller.submitting
        Accessible.name: "Submit Dispute"
        onClicked: controller.submit()
        BusyIndicator {
            anchors.centerIn: parent
            width: 22
            height: 22
            running: controller.submitting
            visible: controller.submitting
        }
    }

    // The ticket.
    ColumnLayout {
        Layout.fillWidth: true
        visible: controller.submitted
        spacing: Theme.spacingMedium

        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 64
            implicitHeight: 64
            radius: 32
            color: Theme.withOpacity(Theme.colors.success, 0.15)
            AppIcon {
                anchors.centerIn: parent
                glyph: IconHelper.getLucideIcon("check")
                size: 32
                color: Theme.ink.success
            }
        }
        AppText {
            Layout.alignment: Qt.AlignHCenter
            style: Theme.text.titleMedium
            text: "Dispute Submitted Successfully!"
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: ticket.implicitHeight + 2 * Theme.spacingMedium
            radius: Theme.radiusMedium
            color: Theme.colors.backgroundSoft
            border.width: 1
            border.color: Theme.colors.border
            ColumnLayout {
                id: ticket
                anchors.centerIn: parent
                spacing: Theme.spacingSmall
                AppText {
                    Layout.alignment: Qt.AlignHCenter
                    style: Theme.text.bodyMedium
                    color: Theme.colors.textSecondary
                    text: "Your Ticket ID"
                }
                Text {
                    textFormat: Text.PlainText
                    // Large and bold; a text style's font would lose its size to font.bold.
                    objectName: "ticketId"
                    Layout.alignment: Qt.AlignHCenter
                    font.family: Theme.fontFamily
                    font.pixelSize: 24
                    font.bold: true
                    color: Theme.colors.textPrimary
                    text: controller.ticketId
                }
                Rectangle {
                    Layout.alignment: Qt.AlignHCenter
                    implicitWidth: keep.implicitWidth + 2 * Theme.spacingSmall
                    implicitHeight: keep.implicitHeight + Theme.spacingXSmall
                    radius: Theme.radiusSmall
                    color: Theme.withOpacity(Theme.colors.info, 0.12)
                    AppText {
                        id: keep
                        anchors.centerIn: parent
                        style: Theme.text.bodySmall
                        color: Theme.ink.info
                        text: "Keep this ID for future reference"
                    }
                }
            }
        }
        AppText {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            style: Theme.text.bodyMedium
            color: Theme.colors.textSecondary
            text: "Our support team will review your dispute and get back to you shortly."
            wrapMode: Text.WordWrap
        }
        AppButton {
            objectName: "closeDispute"
            Layout.fillWidth: true
            Layout.preferredHeight: 50
            kind: "outlined"
            text: "Close"
            Accessible.name: "Close"
            onClicked: sheet.close()
        }
    }
}
