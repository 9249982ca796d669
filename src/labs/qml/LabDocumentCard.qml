import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit
import Velto.Labs

// One document type of the lab wizard and the document the lab has (or lacks) for it:
// view (a stored document), the verified mark, upload or re-upload and remove (a file not
// yet stored), or a lock where no upload is allowed; "This document is required" under a
// mandatory type without a file.
Rectangle {
    id: card

    required property string title
    required property bool mandatory
    required property string fileName
    required property bool hasFile
    required property bool hasId
    required property bool verified
    required property bool uploadAllowed
    required property bool canRemove
    required property int index
    // The step's documents, which run the card's buttons.
    property LabDocuments documents

    objectName: "documentCard"
    implicitHeight: column.implicitHeight + 24
    radius: Theme.radiusMedium
    color: Theme.colors.card
    border.width: 1
    border.color: card.hasFile ? Theme.withOpacity(Theme.colors.success, 0.4) : Theme.colors.border

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 12
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            Rectangle {
                implicitWidth: 40
                implicitHeight: 40
                radius: 10
                color: Theme.withOpacity(card.hasFile ? Theme.colors.success : Theme.colors.primary, 0.12)
                AppIcon {
                    anchors.centerIn: parent
                    glyph: IconHelper.getLucideIcon(card.hasFile ? "file-check" : "file-text")
                    size: 20
                    color: card.hasFile ? Theme.ink.success : Theme.ink.primary
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                AppText {
                    objectName: "documentTitle"
                    Layout.fillWidth: true
                    font.weight: Font.DemiBold
                    elide: Text.ElideRight
                    text: card.title
                }
                Text {
                    visible: card.mandatory
                    textFormat: Text.PlainText
                    font.family: Theme.fontFamily
                    font.pixelSize: 11
                    color: Theme.ink.error
                    text: "Required"
                }
                AppText {
                    objectName: "documentFileName"
                    visible: card.fileName.length > 0
                    Layout.fillWidth: true
                    style: Theme.text.bodySmall
                    color: Theme.colors.textSecondary
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    text: card.fileName
                }
            }

            ToolIconButton {
                objectName: "viewDocument"
                visible: card.hasId
                glyph: IconHelper.getLucideIcon("eye")
                size: 18
                label: "View Document"
                color: Theme.colors.primary
                onClicked: card.documents.view(card.index)
            }
            AppIcon {
                objectName: "documentVerified"
                visible: card.verified
                glyph: IconHelper.getLucideIcon("check-circle")
                size: 20
                color: Theme.ink.success
            }
            ToolIconButton {
                objectName: "uploadDocument"
                visible: !card.verified && card.uploadAllowed
                enabled: !card.documents.busy
                glyph: IconHelper.getLucideIcon("upload")
                size: 18
                label: card.hasFile ? "Re-upload" : "Upload"
                color: card.hasFile ? Theme.colors.warning : Theme.colors.primary
                onClicked: card.documents.upload(card.index)
            }
            ToolIconButton {
                objectName: "removeDocument"
                visible: !card.verified && card.uploadAllowed && card.canRemove
                glyph: IconHelper.getLucideIcon("x")
                size: 18
                label: "Remove"
                color: Theme.colors.error
                onClicked: card.documents.remove(card.index)
            }
            AppIcon {
                objectName: "documentLocked"
                visible: !card.uploadAllowed
                glyph: IconHelper.getLucideIcon("lock")
                size: 18
                color: Theme.colors.textMuted
            }
        }

        RowLayout {
            objectName: "documentRequired"
            visible: card.mandatory && !card.hasFile
            spacing: 6
            AppIcon {
                glyph: IconHelper.getLucideIcon("alert-circle")
                size: 14
                color: Theme.ink.error
            }
            AppText {
                style: Theme.text.bodySmall
                color: Theme.ink.error
                text: "This document is required"
            }
        }
    }
}
