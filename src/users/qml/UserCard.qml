pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit

// One staff user of the lab users list: the avatar with the initials, the name with the
// edit and delete buttons the user's capabilities allow, the e-mail or phone, and the
// role and status chips. What it shows is worked out by the list model; this lays it out
// and hands its presses on. A press on the card itself does nothing.
//   userName, userInitials, userContact, emailContact, roleChips, userStatus, statusTint
//                        the row as the list model gives it
//   canEdit, canDelete   the buttons shown
//   wide                 the window is wider than 900 px
//   edited(), removed()  the two buttons
Item {
    id: card

    property string userName
    property string userInitials
    property string userContact
    property bool emailContact: false
    property var roleChips: []
    property string userStatus
    property color statusTint: "#607D8B"
    property bool canEdit: false
    property bool canDelete: false
    property bool wide: false

    signal edited()
    signal removed()

    // A compact icon button on a tint of its colour; the label is its tooltip.
    component CardAction: AbstractButton {
        id: action
        required property string label
        required property iconGlyph glyph
        required property color tint
        implicitWidth: 32
        implicitHeight: 32
        focusPolicy: Qt.StrongFocus
        Accessible.name: action.label
        HoverToolTip {
            target: action
            text: action.label
        }
        HoverHandler { cursorShape: Qt.PointingHandCursor }
        background: Rectangle {
            radius: 8
            color: Theme.withOpacity(action.tint, action.hovered ? 0.18 : 0.08)
            border.width: action.visualFocus ? 2 : 0
            border.color: Theme.colors.borderFocus
        }
        contentItem: AppIcon {
            glyph: action.glyph
            size: 16
            color: action.tint
        }
    }

    // The list's margins and spacing set the cards apart.
    implicitHeight: box.height

    Rectangle {
        id: box
        width: card.width
        height: Math.max(avatar.height, details.implicitHeight) + 32
        radius: 20
        color: Theme.colors.card
        border.width: 1
        border.color: Theme.colors.border

        Rectangle {
            id: avatar
            x: 16
            y: 16
            width: 48
            height: 48
            radius: 14
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Theme.colors.primary }
                GradientStop { position: 1; color: Theme.colors.secondary }
            }
            Text {
                objectName: "userInitials"
                anchors.centerIn: parent
                textFormat: Text.PlainText
                text: card.userInitials
                font.family: Theme.fontFamily
                font.pixelSize: 17
                font.weight: Font.Bold
                color: "white"
            }
        }

        ColumnLayout {
            id: details
            x: avatar.x + avatar.width + 14
            y: 16
            width: box.width - details.x - 16
            spacing: 6

            RowLayout {
                Layout.fillWidth: true
                spacing: 6
                AppText {
                    objectName: "userName"
                    Layout.fillWidth: true
                    style: Theme.text.titleMedium
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    text: card.userName
                }
                CardAction {
                    objectName: "editUser"
                    visible: card.canEdit
                    label: "Edit User"
                    glyph: IconHelper.getLucideIcon("edit")
                    tint: Theme.colors.primary
                    onClicked: card.edited()
                }
                CardAction {
                    objectName: "deleteUser"
                    visible: card.canDelete
                    label: "Delete User"
                    glyph: IconHelper.getLucideIcon("trash-2")
                    tint: Theme.colors.error
                    onClicked: card.removed()
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 6
                AppIcon {
                    glyph: IconHelper.getLucideIcon(card.emailContact ? "mail" : "phone")
                    size: 14
                    color: Theme.colors.textSecondary
                }
                AppText {
                    objectName: "userContact"
                    Layout.fillWidth: true
                    style: Theme.text.bodySmall
                    color: Theme.colors.textSecondary
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    text: card.userContact
                }
            }

            Flow {
                Layout.fillWidth: true
                spacing: 8
                Repeater {
                    model: card.roleChips
                    delegate: Rectangle {
                        id: roleChip
                        required property string modelData
                        objectName: "roleChip:" + roleChip.modelData
                        implicitWidth: roleRow.implicitWidth + 16
                        implicitHeight: roleRow.implicitHeight + 6
                        width: implicitWidth
                        height: implicitHeight
                        radius: 8
                        color: Theme.withOpacity(Theme.colors.primary, 0.1)
                        Row {
                            id: roleRow
                            anchors.centerIn: parent
                            spacing: 4
                            AppIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                glyph: IconHelper.getLucideIcon("badge-check")
                                size: 11
                                color: Theme.ink.primary
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                textFormat: Text.PlainText
                                text: roleChip.modelData
                                font.family: Theme.fontFamily
                                font.pixelSize: 11
                                font.weight: Font.DemiBold
                                color: Theme.ink.primary
                            }
                        }
                    }
                }
                Rectangle {
                    objectName: "statusChip"
                    implicitWidth: statusRow.implicitWidth + 16
                    implicitHeight: statusRow.implicitHeight + 6
                    width: implicitWidth
                    height: implicitHeight
                    radius: 8
                    color: Theme.withOpacity(card.statusTint, 0.1)
                    Row {
                        id: statusRow
                        anchors.centerIn: parent
                        spacing: 5
                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 6
                            height: 6
                            radius: 3
                            color: card.statusTint
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            textFormat: Text.PlainText
                            text: card.userStatus
                            font.family: Theme.fontFamily
                            font.pixelSize: 11
                            font.weight: Font.DemiBold
                            color: card.statusTint
                        }
                    }
                }
            }
        }
    }
}
