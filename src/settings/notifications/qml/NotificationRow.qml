import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit

// One recipient role of a channel: a person glyph, the role as received, "Disabled" in red
// for a locked row, and its switch (shown but inert when locked).
//   row        {id, userRole, active, disabled}
//   toggled(id, on)
Rectangle {
    id: card

    required property var row

    signal toggled(string id, bool on)

    objectName: "notificationRow:" + card.row.id
    implicitHeight: content.implicitHeight + 24
    radius: 12
    color: "transparent"
    border.width: 1
    border.color: Theme.withOpacity(Theme.scheme.outline, 0.3)

    RowLayout {
        id: content
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 8
        spacing: 16
        Rectangle {
            implicitWidth: 40
            implicitHeight: 40
            radius: 8
            color: Theme.withOpacity(Theme.colors.primary, 0.1)
            AppIcon {
                anchors.centerIn: parent
                glyph: IconHelper.getLucideIcon("user")
                size: 20
                color: Theme.ink.primary
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            AppText {
                Layout.fillWidth: true
                style: Theme.text.titleSmall
                elide: Text.ElideRight
                text: card.row.userRole
            }
            AppText {
                visible: card.row.disabled
                style: Theme.text.bodySmall
                color: Theme.ink.error
                text: "Disabled"
            }
        }
        Switch {
            id: toggle
            objectName: "notificationSwitch"
            Accessible.name: card.row.userRole
            checked: card.row.active
            enabled: !card.row.disabled
            onToggled: card.toggled(card.row.id, toggle.checked)
        }
    }
}
