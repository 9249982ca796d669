pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Velto.Kit
import Velto.Shell
import Velto.Dashboard

// The provider's businesses: one tile each (kind icon, name, orders and kind, revenue,
// trend and status chip); a tile opens its business, "Manage →" the list of labs.
CardFrame {
    id: card

    property var businesses: []
    // Businesses of the answer that the card leaves out; the list of labs has them.
    property int more: 0

    objectName: "businessCard"

    ColumnLayout {
        width: parent.width
        spacing: 10
        RowLayout {
            Layout.fillWidth: true
            Column {
                Layout.fillWidth: true
                Text { textFormat: Text.PlainText; text: "Your Business"; font.family: Theme.fontFamily; font.pixelSize: 15; font.weight: Font.DemiBold; color: Theme.colors.textPrimary }
                Text { textFormat: Text.PlainText; text: "Labs, Pharmacies & clinics"; font.family: Theme.fontFamily; font.pixelSize: 12; color: Theme.colors.textMuted }
            }
            LinkText { objectName: "manageBusinesses"; text: "Manage →"; onActivated: Router.push("/labs") }
        }
        Repeater {
            model: card.businesses
            Item {
                id: tile
                required property var modelData
                required property int index
                readonly property color statusColor: ColorHelper.parseColor(modelData.statusColorToken, Theme.data)
                objectName: "businessTile_" + index
                Layout.fillWidth: true
                implicitHeight: tileColumn.implicitHeight + 8
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: modelData.name
                Keys.onReturnPressed: Router.push(tile.modelData.location)
                Keys.onSpacePressed: Router.push(tile.modelData.location)
                Rectangle {
                    visible: tile.index > 0
                    width: parent.width
                    height: 1
                    color: Theme.withOpacity(Theme.colors.border, Theme.dark ? 0.5 : 0.18)
                }
                ColumnLayout {
                    id: tileColumn
                    y: 8
                    width: parent.width
                    spacing: 6
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 10
                        MiniIconBox { implicitWidth: 34; implicitHeight: 34; glyph: IconHelper.getLucideIcon(tile.modelData.iconName); tint: Theme.colors.primary; iconSize: 16 }
                        Column {
                            Layout.fillWidth: true
                            Text { width: parent.width; textFormat: Text.PlainText; text: tile.modelData.name; elide: Text.ElideRight; font.family: Theme.fontFamily; font.pixelSize: 14; font.weight: Font.DemiBold; color: Theme.colors.textPrimary }
                            Text { objectName: "businessSubtitle"; width: parent.width; textFormat: Text.PlainText; text: tile.modelData.subtitle; elide: Text.ElideRight; font.family: Theme.fontFamily; font.pixelSize: 12; color: Theme.colors.textMuted }
                        }
                        AppIcon { glyph: IconHelper.getLucideIcon("arrow-up-right"); size: 16; color: Theme.colors.textMuted }
                    }
                    Flow {
                        Layout.fillWidth: true
                        Layout.leftMargin: 44
                        spacing: 8
                        Text { textFormat: Text.PlainText; text: tile.modelData.revenue; font.family: Theme.fontFamily; font.pixelSize: 13; font.weight: Font.Bold; color: Theme.colors.textPrimary }
                        TrendBadge { up: tile.modelData.trendUp; text: tile.modelData.trendText }
                        Rectangle {
                            radius: height / 2
                            implicitWidth: Math.min(90, statusText.implicitWidth + 14)
                            implicitHeight: statusText.implicitHeight + 4
                            color: Theme.withOpacity(tile.statusColor, Theme.dark ? 0.18 : 0.1)
                            Text { id: statusText; x: 7; width: parent.width - 14; anchors.verticalCenter: parent.verticalCenter; textFormat: Text.PlainText; text: tile.modelData.status; elide: Text.ElideRight; font.family: Theme.fontFamily; font.pixelSize: 10; font.weight: Font.DemiBold; color: tile.statusColor }
                        }
                    }
                }
                MouseArea { anchors.fill: parent; cursorShape: Qt.PointingHandCursor; onClicked: Router.push(tile.modelData.location) }
            }
        }
        ShowMore {
            Layout.alignment: Qt.AlignHCenter
            count: card.more
            link: "/labs"
        }
    }
}
