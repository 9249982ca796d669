pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Velto.Kit
import Velto.Shell
import Velto.Dashboard

// The lab's team: members and inactive, the active pill, and one row per role with its
// count; a row with a link pushes it on a tap, or on Enter or Space once Tab reached it.
//   team: the view's "team" block
CardFrame {
    id: card

    property var team: ({})
    readonly property var roles: card.team.roles || []

    objectName: "userStatsCard"

    ColumnLayout {
        width: parent.width
        spacing: 10
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Column {
                Layout.fillWidth: true
                Text { textFormat: Text.PlainText; text: "Team"; font.family: Theme.fontFamily; font.pixelSize: 15; font.weight: Font.DemiBold; color: Theme.colors.textPrimary }
                Text { objectName: "teamSubtitle"; textFormat: Text.PlainText; text: card.team.subtitle || ""; font.family: Theme.fontFamily; font.pixelSize: 12; color: Theme.colors.textMuted }
            }
            LinkText {
                objectName: "teamViewAll"
                text: "View All →"
                onActivated: Router.push(card.team.link)
            }
            Rectangle {
                radius: height / 2
                implicitWidth: activeText.implicitWidth + 16
                implicitHeight: activeText.implicitHeight + 6
                color: Theme.withOpacity(Theme.colors.accent, Theme.dark ? 0.15 : 0.1)
                border.width: 1
                border.color: Theme.withOpacity(Theme.colors.accent, 0.25)
                Text { id: activeText; anchors.centerIn: parent; textFormat: Text.PlainText; text: card.team.active || ""; font.family: Theme.fontFamily; font.pixelSize: 11; font.weight: Font.DemiBold; color: Theme.ink.accent }
            }
        }
        Rectangle {
            visible: card.roles.length > 0
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.withOpacity(Theme.colors.border, Theme.dark ? 0.5 : 0.18)
        }
        Repeater {
            model: card.roles
            Item {
                id: roleRow
                required property var modelData
                required property int index
                readonly property color tint: ColorHelper.parseColor(modelData.colorToken || "", Theme.data)
                readonly property bool linked: (modelData.link || "").length > 0
                objectName: "teamRole_" + index
                Layout.fillWidth: true
                implicitHeight: roleLine.implicitHeight
                activeFocusOnTab: roleRow.linked
                Accessible.role: roleRow.linked ? Accessible.Button : Accessible.StaticText
                Accessible.name: (modelData.name || "") + " " + (modelData.count || 0)
                Keys.onReturnPressed: if (roleRow.linked) Router.push(roleRow.modelData.link)
                Keys.onSpacePressed: if (roleRow.linked) Router.push(roleRow.modelData.link)
                RowLayout {
                    id: roleLine
                    width: parent.width
                    spacing: 10
                    MiniIconBox {
                        implicitWidth: 28
                        implicitHeight: 28
                        glyph: roleRow.modelData.iconName ? IconHelper.getLucideIcon(roleRow.modelData.iconName) : IconHelper.getLucideIcon("circle-user-round")
                        tint: roleRow.tint
                        iconSize: 14
                    }
                    Text { Layout.fillWidth: true; textFormat: Text.PlainText; text: roleRow.modelData.name; elide: Text.ElideRight; font.family: Theme.fontFamily; font.pixelSize: 13; color: Theme.colors.textPrimary }
                    Text { textFormat: Text.PlainText; text: String(roleRow.modelData.count); font.family: Theme.fontFamily; font.pixelSize: 13; font.weight: Font.Bold; color: Theme.colors.textPrimary }
                }
                MouseArea {
                    anchors.fill: parent
                    enabled: roleRow.linked
                    cursorShape: roleRow.linked ? Qt.PointingHandCursor : Qt.ArrowCursor
                    onClicked: Router.push(roleRow.modelData.link)
                }
            }
        }
        ShowMore {
            Layout.alignment: Qt.AlignHCenter
            count: card.team.moreRoles || 0
            link: card.team.link || ""
        }
    }
}
