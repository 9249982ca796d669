pragma ComponentBehavior: Bound

import QtQuick
import Velto.Core
import Velto.Kit

// The in-app notifications, top first, one card per entry of `model` (the process-wide
// NotificationNotifier unless given), coloured by type; nothing, taking no space, when
// there are none. Cards are `windowWidth` * 0.95 wide, centred, 8 px apart. The list
// removes each entry after its life span; nothing here removes one.
Column {
    id: widget

    property var model: NotificationNotifier
    property real windowWidth: widget.width

    objectName: "inAppNotifications"

    Repeater {
        model: widget.model

        Item {
            id: entry

            required property string type
            required property var title
            required property var message
            readonly property notificationColors colors: InAppNotificationStyle.colorsFor(entry.type)
            readonly property string titleText: entry.title === undefined || entry.title === null ? "" : String(entry.title)

            objectName: "notificationCard"
            width: widget.width
            height: card.height + 8

            // A light shadow (black at 12 %).
            Rectangle {
                anchors.fill: card
                anchors.topMargin: 2
                anchors.bottomMargin: -2
                radius: card.radius
                color: Theme.withOpacity("black", 0.12)
            }

            Rectangle {
                id: card
                objectName: "notificationBody"
                anchors.horizontalCenter: parent.horizontalCenter
                width: widget.windowWidth * 0.95
                height: row.implicitHeight + 2 * 12
                radius: 10
                color: entry.colors.background
                border.width: 1
                border.color: entry.colors.border

                Row {
                    id: row
                    x: 12
                    y: 12
                    width: card.width - 2 * 12
                    spacing: 10

                    AppIcon {
                        glyph: IconHelper.getIcon("notifications", "Material")
                        size: 18
                        color: entry.colors.foreground
                    }
                    Column {
                        width: row.width - 18 - row.spacing
                        spacing: 2
                        Text {
                            objectName: "notificationTitle"
                            textFormat: Text.PlainText
                            width: parent.width
                            visible: entry.titleText.length > 0
                            text: entry.titleText
                            font.family: Theme.fontFamily
                            font.pixelSize: 14
                            font.weight: Font.Bold
                            color: entry.colors.foreground
                            wrapMode: Text.WordWrap
                        }
                        Text {
                            objectName: "notificationMessage"
                            textFormat: Text.PlainText
                            width: parent.width
                            text: entry.message === undefined || entry.message === null ? "" : String(entry.message)
                            font.family: Theme.fontFamily
                            font.pixelSize: 13
                            color: entry.colors.foreground
                            wrapMode: Text.WordWrap
                        }
                    }
                }
            }
        }
    }
}
