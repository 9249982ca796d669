pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit
import Velto.Shell

// The side rail: the logo with "Velto" / "Provider" (tapping it goes to the dashboard),
// the global destinations, the lab's own under "THIS FACILITY", and the collapse toggle.
// 240 px extended, 80 px collapsed; collapsed, every text folds away and the icons centre.
Rectangle {
    id: rail

    required property ProviderShellController navigation
    readonly property bool extended: rail.navigation.extended

    objectName: "navRail"
    width: rail.extended ? 240 : 80
    color: Theme.colors.surface
    clip: true

    Behavior on width {
        NumberAnimation { duration: 220; easing.type: Easing.InOutCubic }
    }

    Rectangle {
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 1
        color: Theme.withOpacity(Theme.colors.border, Theme.dark ? 0.5 : 0.4)
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.rightMargin: 1
        spacing: 0

        // Header
        AbstractButton {
            id: header
            objectName: "railLogo"
            Layout.fillWidth: true
            Layout.preferredHeight: 72
            Accessible.name: "Dashboard"
            onClicked: rail.navigation.goHome()
            background: Rectangle {
                anchors.fill: parent
                anchors.margins: 8
                radius: Theme.radiusMedium
                color: "transparent"
                border.width: header.visualFocus ? 2 : 0
                border.color: Theme.colors.primary
            }
            Item {
                anchors.fill: parent
                Rectangle {
                    // A soft glow of the primary colour under the logo.
                    x: logo.x + 2
                    y: logo.y + 4
                    width: logo.width - 4
                    height: logo.height - 2
                    radius: 10
                    color: Theme.withOpacity(Theme.colors.primary, 0.25)
                }
                AppLogo {
                    id: logo
                    size: 40
                    x: rail.extended ? 20 : (rail.width - 1 - logo.width) / 2
                    anchors.verticalCenter: parent.verticalCenter
                    Behavior on x {
                        NumberAnimation { duration: 220; easing.type: Easing.InOutCubic }
                    }
                }
                FoldingText {
                    anchors.left: logo.right
                    anchors.leftMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    shown: rail.extended
                    Column {
                        Text {
                            text: "Velto"
                            font.family: Theme.fontFamily
                            font.pixelSize: 18
                            font.weight: Font.Bold
                            color: Theme.ink.primary
                        }
                        AppText {
                            text: "Provider"
                            style: Theme.text.labelSmall
                            color: Theme.colors.textSecondary
                        }
                    }
                }
            }
        }

        Flickable {
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentHeight: list.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Column {
                id: list
                width: parent.width
                spacing: 4
                topPadding: Theme.spacingSmall

                Repeater {
                    objectName: "railGlobal"
                    model: rail.navigation.globalDestinations
                    delegate: NavRailItem {
                        id: globalItem
                        width: list.width
                        extended: rail.extended
                        onClicked: rail.navigation.choose(globalItem.route)
                    }
                }

                FoldingText {
                    objectName: "railSectionLabel"
                    visible: rail.navigation.entityDestinations.count > 0
                    shown: rail.extended
                    x: 24
                    height: 36
                    Text {
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 6
                        text: "THIS FACILITY"
                        font.family: Theme.fontFamily
                        font.pixelSize: 10
                        font.weight: Font.Bold
                        font.letterSpacing: 1.2
                        color: Theme.colors.textSecondary
                    }
                }

                Repeater {
                    objectName: "railEntity"
                    model: rail.navigation.entityDestinations
                    delegate: NavRailItem {
                        id: entityItem
                        width: list.width
                        extended: rail.extended
                        onClicked: rail.navigation.choose(entityItem.route)
                    }
                }
            }
        }

        NavRailItem {
            objectName: "railToggle"
            Layout.fillWidth: true
            Layout.bottomMargin: Theme.spacingSmall
            extended: rail.extended
            label: "Collapse"
            glyph: IconHelper.getLucideIcon(rail.extended ? "chevrons-left" : "chevrons-right")
            selectedGlyph: IconHelper.getLucideIcon(rail.extended ? "chevrons-left" : "chevrons-right")
            route: ""
            selected: false
            tooltip: rail.extended ? "Collapse sidebar" : "Expand sidebar"
            onClicked: rail.navigation.toggleExtended()
        }
    }
}
