import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit
import Velto.Labs

// One lab of the labs list: logo (or the lab icon), name, status chip and chevron, then
// e-mail, phone and address, and the number of documents when it has any. The whole
// card is pressable (hand cursor) and emits tapped().
//   name, email, phone, address, status, logo, documents   as LabListModel's roles
AbstractButton {
    id: card

    property string name
    property string email
    property string phone
    property string address
    property var status
    // An http(s) address or "": the model never hands over any other kind.
    property string logo
    property string documents
    readonly property var chip: LabCardStyle.statusChip(card.status, Theme.data)

    signal tapped()

    objectName: "labCard"
    padding: 16
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: card.name
    onClicked: card.tapped()
    Keys.onReturnPressed: card.tapped()

    background: Item {
        Rectangle {
            anchors.fill: parent
            anchors.topMargin: 2
            anchors.bottomMargin: -2
            radius: 14
            color: Theme.withOpacity(Theme.colors.shadow, Theme.dark ? 0.4 : 0.06)
        }
        Rectangle {
            anchors.fill: parent
            radius: 14
            color: Theme.colors.card
            border.width: card.visualFocus ? 2 : 1
            border.color: card.visualFocus ? Theme.colors.borderFocus
                                           : card.hovered ? Theme.withOpacity(Theme.colors.primary, 0.4)
                                                          : Theme.colors.border
        }
    }

    contentItem: ColumnLayout {
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            LabLogo { source: card.logo }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 4
                AppText {
                    objectName: "labName"
                    Layout.fillWidth: true
                    style: Theme.text.titleSmall
                    font.weight: Font.Bold
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    text: card.name
                }
                Row {
                    objectName: "labStatusChip"
                    spacing: 6
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 5
                        height: 5
                        radius: 2.5
                        color: card.chip.color
                    }
                    Text {
                        objectName: "labStatusLabel"
                        textFormat: Text.PlainText
                        font.family: Theme.fontFamily
                        font.pixelSize: 11
                        font.weight: Font.DemiBold
                        color: card.chip.color
                        text: card.chip.label
                    }
                }
            }

            AppIcon {
                glyph: IconHelper.getLucideIcon("chevron-right")
                size: 18
                color: Theme.colors.textSecondary
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.colors.divider
        }

        LabInfoRow {
            Layout.fillWidth: true
            glyph: IconHelper.getLucideIcon("mail")
            iconColor: Theme.colors.info
            text: card.email
        }
        LabInfoRow {
            Layout.fillWidth: true
            glyph: IconHelper.getLucideIcon("phone")
            iconColor: Theme.colors.success
            text: card.phone
        }
        LabInfoRow {
            objectName: "labAddress"
            Layout.fillWidth: true
            glyph: IconHelper.getLucideIcon("map-pin")
            iconColor: Theme.colors.warning
            maxLines: 2
            text: card.address
        }

        Item { Layout.fillHeight: true }

        RowLayout {
            objectName: "labDocuments"
            visible: card.documents.length > 0
            spacing: 6
            AppIcon {
                glyph: IconHelper.getLucideIcon("file-text")
                size: 14
                color: Theme.colors.textSecondary
            }
            AppText {
                style: Theme.text.bodySmall
                color: Theme.colors.textSecondary
                text: card.documents
            }
        }
    }

    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
