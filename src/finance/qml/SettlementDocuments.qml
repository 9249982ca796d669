pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Velto.Kit

// The invoice and the report of a settlement side by side: sent or pending, the caption,
// and an open button once the document is sent and stored.
//   documents   [{title, sent, statusText, caption, canOpen}]
//   opened(index)
SettlementCard {
    id: card

    property var documents: []

    signal opened(int index)

    objectName: "documentsSection"
    icon: IconHelper.getLucideIcon("file-text")
    title: "Documents"
    subtitle: "Invoice & report status"
    tint: Theme.colors.primary

    RowLayout {
        Layout.fillWidth: true
        spacing: 12
        Repeater {
            model: card.documents
            delegate: Rectangle {
                id: tile
                required property var modelData
                required property int index
                readonly property color tint: tile.modelData.sent ? Theme.colors.success : Theme.colors.warning
                objectName: "document:" + tile.modelData.title
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                implicitHeight: tileRow.implicitHeight + 24
                radius: 10
                color: Theme.withOpacity(Theme.colors.border, Theme.dark ? 0.12 : 0.06)
                border.width: 1
                border.color: Theme.withOpacity(Theme.colors.border, Theme.dark ? 0.5 : 0.18)

                RowLayout {
                    id: tileRow
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.margins: 12
                    spacing: 10
                    AppIcon {
                        glyph: IconHelper.getLucideIcon(tile.modelData.sent ? "file-check" : "file-clock")
                        size: 22
                        color: tile.tint
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        Text {
                            Layout.fillWidth: true
                            textFormat: Text.PlainText
                            text: tile.modelData.title
                            elide: Text.ElideRight
                            font.family: Theme.fontFamily
                            font.pixelSize: 14
                            font.weight: Font.DemiBold
                            color: Theme.colors.textPrimary
                        }
                        Text {
                            objectName: "documentStatus"
                            textFormat: Text.PlainText
                            text: tile.modelData.statusText
                            font.family: Theme.fontFamily
                            font.pixelSize: 12
                            font.weight: Font.DemiBold
                            color: tile.tint
                        }
                        Text {
                            visible: tile.modelData.caption.length > 0
                            Layout.fillWidth: true
                            textFormat: Text.PlainText
                            text: tile.modelData.caption
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            font.family: Theme.fontFamily
                            font.pixelSize: 12
                            color: Theme.colors.textMuted
                        }
                    }
                    ToolIconButton {
                        objectName: "openDocument"
                        visible: tile.modelData.canOpen
                        glyph: IconHelper.getLucideIcon("eye")
                        size: 18
                        label: "Open " + tile.modelData.title
                        color: Theme.colors.primary
                        onClicked: card.opened(tile.index)
                    }
                }
            }
        }
    }
}
