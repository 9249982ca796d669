import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Shell
import Velto.Orders

// Raises a support ticket about the order, then shows the ticket's id.
//   payload   what the pressed tool carried (opaque), nothing from an event
//   close()   the close buttons
Item {
    id: sheet

    property var order
    property var orderData: ({})
    property var payload

    signal close()

    objectName: "RaiseDisputeBottomSheet"
    implicitWidth: 560
    implicitHeight: Math.min(column.implicitHeight + 2 * Theme.spacingLarge,
                             (Window.height > 0 ? Window.height : 720) * 0.9)

    RaiseDisputeController {
        id: controller
        payload: sheet.payload
        // Set on each check: the fields clear their own messages as the user types,
        // which would end a binding, and the next check's message would not show.
        onErrorsChanged: {
            subject.errorText = controller.subjectError
            description.errorText = controller.descriptionError
        }
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: Theme.spacingLarge
        spacing: Theme.spacingMedium

        SheetTitleBar {
            Layout.fillWidth: true
            title: controller.title
            onClose: sheet.close()
        }

        // The form.
        AppText {
            Layout.fillWidth: true
            visible: !controller.submitted
            style: Theme.text.bodyMedium
            color: Theme.colors.textSecondary
            text: "Please provide details about your dispute. Our support team will get back to you shortly."
            wrapMode: Text.WordWrap
        }
        CustomTextFormField {
            id: subject
            objectName: "disputeSubject"
            Layout.fillWidth: true
            visible: !controller.submitted
            label: "Subject"
            helperText: "Brief summary of the issue"
            onTextChanged: controller.subject = subject.text
            onAccepted: controller.submit()
        }
        TextAreaFormField {
            id: description
            objectName: "disputeDescription"
            Layout.fillWidth: true
            Layout.topMargin: Theme.spacingXSmall // room for the label on the outline
            visible: !controller.submitted
            label: "Description"
            placeholder: "Detailed explanation of the dispute"
            lines: 5
            onTextChanged: controller.description = description.text
            onAccepted: controller.submit()
        }
        AppButton {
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

            TintedIconDisc {
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: 64
                implicitHeight: 64
                tint: Theme.colors.success
                tintOpacity: 0.15
                glyph: IconHelper.getLucideIcon("check")
                iconSize: 32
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
                            color: Theme.colors.info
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
}
