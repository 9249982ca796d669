import QtQuick
import QtQuick.Controls
import Velto.Kit
import Velto.Dashboard

// The lab's operational status, slim: a stripe (success while accepting orders, else
// warning), the status title, when it ends and why, and the settings button that opens
// the update dialog. While loading a small spinner; after a failure the error and "Retry".
Item {
    id: card

    property string labId
    readonly property alias controller: status
    readonly property color stripe: status.acceptingOrders ? Theme.colors.success : Theme.colors.warning

    objectName: "labAvailabilityCard"
    implicitHeight: Math.max(56, body.implicitHeight + 24)

    LabAvailabilityCardController {
        id: status
        labId: card.labId
    }

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: Theme.colors.surface
        border.width: 1
        border.color: Theme.withOpacity(card.stripe, 0.25)
        clip: true
        Rectangle { width: 4; height: parent.height; color: card.stripe }
    }

    Item {
        id: body
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 18
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        implicitHeight: status.loading ? 24 : (status.errorText.length > 0 ? errorRow.implicitHeight
                        : status.hasStatus ? contentRow.implicitHeight : emptyText.implicitHeight)

        BusyIndicator {
            objectName: "availabilityLoading"
            visible: status.loading
            running: visible
            width: 24
            height: 24
        }
        Item {
            id: errorRow
            visible: !status.loading && status.errorText.length > 0
            anchors.left: parent.left
            anchors.right: parent.right
            implicitHeight: Math.max(errorText.implicitHeight, retry.implicitHeight)
            AppIcon { id: errorIcon; anchors.verticalCenter: parent.verticalCenter; glyph: IconHelper.getLucideIcon("alert-circle"); size: 16; color: Theme.ink.error }
            Text { id: errorText; objectName: "availabilityError"; anchors.left: errorIcon.right; anchors.leftMargin: 8; anchors.right: retry.left; anchors.rightMargin: 8; anchors.verticalCenter: parent.verticalCenter; textFormat: Text.PlainText; text: status.errorText; elide: Text.ElideRight; font.family: Theme.fontFamily; font.pixelSize: 13; color: Theme.colors.textSecondary }
            LinkText { id: retry; objectName: "availabilityRetry"; anchors.right: parent.right; anchors.rightMargin: 8; anchors.verticalCenter: parent.verticalCenter; text: "Retry"; onActivated: status.refresh() }
        }
        // Anchored rather than laid out: a layout that is hidden while the status loads
        // kept the width it had then, and the gear stood mid-card after the first load.
        Item {
            id: contentRow
            visible: !status.loading && status.errorText.length === 0 && status.hasStatus
            anchors.left: parent.left
            anchors.right: parent.right
            implicitHeight: Math.max(texts.implicitHeight, settings.implicitHeight)
            Column {
                id: texts
                anchors.left: parent.left
                anchors.right: settings.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                Text { objectName: "availabilityTitle"; width: parent.width; textFormat: Text.PlainText; text: status.title; elide: Text.ElideRight; font.family: Theme.fontFamily; font.pixelSize: 15; font.weight: Font.DemiBold; color: status.acceptingOrders ? Theme.ink.success : Theme.ink.error }
                Text { objectName: "availabilityUntil"; width: parent.width; visible: status.untilText.length > 0; textFormat: Text.PlainText; text: status.untilText; elide: Text.ElideRight; font.family: Theme.fontFamily; font.pixelSize: 12; color: Theme.colors.textSecondary }
                Text { objectName: "availabilityReason"; width: parent.width; visible: status.reason.length > 0; textFormat: Text.PlainText; text: status.reason; elide: Text.ElideRight; font.family: Theme.fontFamily; font.pixelSize: 12; color: Theme.colors.textSecondary }
            }
            ToolIconButton {
                id: settings
                objectName: "availabilitySettings"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                glyph: IconHelper.getLucideIcon("settings")
                label: "Update operational status"
                onClicked: dialog.open()
            }
        }
        Text {
            id: emptyText
            visible: !status.loading && status.errorText.length === 0 && !status.hasStatus
            textFormat: Text.PlainText
            text: "No availability data"
            font.family: Theme.fontFamily
            font.pixelSize: 13
            color: Theme.colors.textSecondary
        }
    }

    LabAvailabilityUpdateDialog {
        id: dialog
        parent: Overlay.overlay
        card: status
    }
}
