pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Shapes
import Velto.Kit
import Velto.Shell

// The side drawer of narrow pages: the app icon with "Velto" / "Provider Portal", the four
// sections (the one whose route is exactly the location is highlighted) and "Logout",
// which asks first. Usage: a page sets one and hands it to its CustomAppBar's `drawer`.
Drawer {
    id: drawer

    // The drawer's gradient ends in the brand's fixed navy.
    readonly property color navy: "#0F1F3D"

    objectName: "customDrawer"
    width: 280
    height: parent ? parent.height : 0
    parent: Overlay.overlay
    padding: 0

    CustomDrawerController {
        id: controller
        location: Router.currentLocation
    }

    background: Item {
        // A diagonal wash from the surface colour into the brand's navy.
        Shape {
            anchors.fill: parent
            ShapePath {
                strokeWidth: -1
                fillGradient: LinearGradient {
                    x1: 0
                    y1: 0
                    x2: drawer.width
                    y2: drawer.height
                    GradientStop { position: 0; color: Theme.colors.surface }
                    GradientStop { position: 0.5; color: Theme.withOpacity(Theme.colors.surface, Theme.dark ? 0.95 : 0.98) }
                    GradientStop { position: 1; color: drawer.navy }
                }
                startX: 0
                startY: 0
                PathLine { x: drawer.width; y: 0 }
                PathLine { x: drawer.width; y: drawer.height }
                PathLine { x: 0; y: drawer.height }
                PathLine { x: 0; y: 0 }
            }
        }
        Rectangle {
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: 1
            color: Theme.withOpacity(Theme.colors.border, 0.5)
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 4

        RowLayout {
            Layout.margins: 20
            spacing: 12
            AppLogo {
                size: 60
                radius: 14
                glyphSize: 32
            }
            ColumnLayout {
                spacing: 2
                Text {
                    text: "Velto"
                    font.family: Theme.fontFamily
                    font.pixelSize: 20
                    font.weight: Font.Bold
                    color: Theme.ink.primary
                }
                AppText {
                    text: "Provider Portal"
                    style: Theme.text.labelSmall
                    color: Theme.colors.textSecondary
                }
            }
        }

        Repeater {
            model: controller.items
            delegate: ItemDelegate {
                id: entry

                required property var modelData

                objectName: "drawerItem:" + entry.modelData.label
                Layout.fillWidth: true
                Layout.leftMargin: 12
                Layout.rightMargin: 12
                implicitHeight: 48
                highlighted: entry.modelData.selected
                Accessible.name: entry.modelData.label
                onClicked: {
                    drawer.close()
                    controller.choose(entry.modelData.route)
                }
                background: Rectangle {
                    objectName: "drawerItemBackground"
                    radius: Theme.radiusMedium
                    color: entry.highlighted ? Theme.withOpacity(Theme.colors.backgroundSoft, 0.6)
                         : entry.hovered ? Theme.withOpacity(Theme.colors.primary, 0.05) : "transparent"
                    // Highlighted: a thin primary border; keyboard focus: a ring.
                    border.width: entry.visualFocus ? 2 : entry.highlighted ? 1 : 0
                    border.color: Theme.colors.primary
                }
                contentItem: RowLayout {
                    spacing: 14
                    AppIcon {
                        glyph: entry.modelData.glyph
                        size: 22
                        color: entry.highlighted ? Theme.ink.primary : Theme.colors.textSecondary
                    }
                    Text {
                        objectName: "drawerItemLabel"
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        text: entry.modelData.label
                        font.family: Theme.fontFamily
                        font.pixelSize: 15
                        font.weight: entry.highlighted ? Font.DemiBold : Font.Normal
                        color: entry.highlighted ? Theme.ink.primary : Theme.colors.textSecondary
                    }
                }
            }
        }

        Item { Layout.fillHeight: true }

        ItemDelegate {
            id: logoutItem
            objectName: "drawerLogout"
            Layout.fillWidth: true
            Layout.margins: 12
            implicitHeight: 48
            Accessible.name: "Logout"
            onClicked: logoutDialog.open()
            // On the surface colour: the drawer's wash ends in navy, where red would not read.
            background: Rectangle {
                radius: Theme.radiusMedium
                color: Theme.colors.surface
                Rectangle {
                    anchors.fill: parent
                    radius: parent.radius
                    color: Theme.withOpacity(Theme.colors.error, logoutItem.hovered ? 0.16 : 0.1)
                    border.width: logoutItem.visualFocus ? 2 : 0
                    border.color: Theme.colors.error
                }
            }
            contentItem: RowLayout {
                spacing: 14
                AppIcon {
                    glyph: IconHelper.getIcon("logout", "Material")
                    size: 22
                    color: Theme.ink.error
                }
                Text {
                    Layout.fillWidth: true
                    text: "Logout"
                    font.family: Theme.fontFamily
                    font.pixelSize: 15
                    font.weight: Font.DemiBold
                    color: Theme.ink.error
                }
            }
        }
    }

    LogoutDialog {
        id: logoutDialog
        objectName: "drawerLogoutDialog"
        text: "Are you sure you want to log out?"
        onConfirmed: {
            drawer.close()
            controller.logout()
        }
    }
}
