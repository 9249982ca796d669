pragma ComponentBehavior: Bound

import QtQuick
import Velto.Kit
import Velto.Shell
import Velto.Dashboard

// The quick actions on their panel: unless compact the label "Quick Actions", then the
// chips in a strip that scrolls sideways. A chip goes to its route, replacing the
// location; one whose route leads outside the app does nothing.
Rectangle {
    id: bar

    property var actions: []
    // Actions of the answer that the bar leaves out.
    property int more: 0
    property bool compact: false

    objectName: "quickActionsBar"
    implicitHeight: strip.height + (bar.compact ? 16 : 20)
    radius: 14
    color: Theme.colors.surface
    border.width: 1
    border.color: Theme.withOpacity(Theme.colors.border, Theme.dark ? 0.22 : 0.15)

    // The panel's soft shadow, 2 below, drawn under it as the cards draw theirs.
    Rectangle {
        objectName: "quickActionsShadow"
        z: -1
        anchors.fill: parent
        anchors.topMargin: 2
        anchors.bottomMargin: -2
        radius: bar.radius
        color: Theme.withOpacity(Theme.colors.shadow, Theme.dark ? 0.25 : 0.04)
    }

    Row {
        id: label
        visible: !bar.compact
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
        MiniIconBox {
            anchors.verticalCenter: parent.verticalCenter
            glyph: IconHelper.getLucideIcon("zap")
            tint: Theme.colors.accent
            iconSize: 14
        }
        Text {
            objectName: "quickActionsLabel"
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: "Quick Actions"
            font.family: Theme.fontFamily
            font.pixelSize: 13
            font.weight: Font.DemiBold
            color: Theme.colors.textPrimary
        }
    }
    Flickable {
        id: strip
        x: bar.compact ? 10 : label.x + label.width + 10
        width: bar.width - x - (bar.compact ? 10 : 12)
        height: chips.height
        anchors.verticalCenter: parent.verticalCenter
        contentWidth: chips.width
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Row {
            id: chips
            spacing: 6
            Repeater {
                model: bar.actions
                QuickActionChip {
                    required property var modelData
                    required property int index
                    objectName: "quickAction_" + index
                    label: modelData.label
                    glyph: modelData.iconName ? IconHelper.getLucideIcon(modelData.iconName) : IconHelper.getLucideIcon("flask-conical")
                    tint: ColorHelper.parseColor(modelData.colorToken || "", Theme.data)
                    compact: bar.compact
                    onActivated: {
                        if (modelData.route.length > 0)
                            Router.go(modelData.route)
                    }
                }
            }
            Text {
                objectName: "quickActionsMore"
                visible: bar.more > 0
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: "+" + bar.more + " more"
                font.family: Theme.fontFamily
                font.pixelSize: bar.compact ? 10 : 11
                color: Theme.colors.textMuted
            }
        }
    }
}
