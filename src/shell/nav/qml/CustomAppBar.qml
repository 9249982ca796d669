import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit
import Velto.Shell

// The top bar of a signed-in page: a back button below a section (back goes to the
// section's list when there is nothing to pop), a drawer button outside the shell, the
// title (after a small logo outside the shell), the caller's actions, the theme switcher
// and the account menu. Usage:
//   header: CustomAppBar { title: "Orders"; drawer: pageDrawer; actions: [ AppButton { ... } ] }
// `drawer` is the page's drawer that the menu button opens (outside the shell only).
Item {
    id: bar

    property string title
    // Extra controls, placed before the theme switcher.
    property alias actions: extraActions.data
    property var drawer: null
    // The location of the page that shows the bar.
    property string location: Router.currentLocation
    readonly property color barColor: Theme.dark ? Theme.scheme.surface : "white"
    readonly property color contentColor: Theme.dark ? "white" : "black"
    // Inside the shell there is no drawer button and no logo.
    readonly property bool inShell: ShellNavigationScope.inside

    objectName: "customAppBar"
    implicitWidth: 360
    implicitHeight: 56

    CustomAppBarController {
        id: controller
        location: bar.location
        inShell: bar.inShell
        availableWidth: bar.width
    }

    // Elevation 4: a soft shadow under the bar.
    Rectangle {
        anchors.top: background.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: 4
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.withOpacity("black", Theme.dark ? 0.2 : 0.05) }
            GradientStop { position: 1; color: "transparent" }
        }
    }

    Rectangle {
        id: background
        objectName: "appBarBackground"
        anchors.fill: parent
        color: bar.barColor
        // A faint diagonal sheen of the bar's own colour.
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: bar.barColor }
            GradientStop { position: 1; color: Theme.withOpacity(bar.barColor, 0.95) }
        }
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1
            color: Theme.withOpacity(Theme.scheme.outline, 0.1)
        }
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        // Back: a flat rounded button on wide pages, an icon button with a tooltip on narrow ones.
        AbstractButton {
            id: backButton
            objectName: "appBarBack"
            visible: controller.leading === "back"
            Layout.leftMargin: 4
            Layout.preferredWidth: 48
            Layout.preferredHeight: 48
            Accessible.name: "Back"
            hoverEnabled: true
            onClicked: controller.back()
            ToolTip.visible: !controller.desktopBack && backButton.hovered
            ToolTip.text: "Back"
            background: Rectangle {
                radius: controller.desktopBack ? Theme.radiusMedium : width / 2
                color: Theme.withOpacity(bar.contentColor, backButton.down ? 0.12
                                         : backButton.hovered ? 0.06 : 0)
                border.width: backButton.visualFocus ? 2 : 0
                border.color: Theme.scheme.primary
            }
            contentItem: AppIcon {
                glyph: IconHelper.getLucideIcon("chevron-left")
                size: 22
                color: bar.contentColor
            }
        }

        // The drawer button and the small logo are made only on a bar that shows them: a
        // page inside the shell, most pages, shows neither. Made by their loaders, they
        // reach the bar's ids the unbound way.
        // qmllint disable unqualified
        Loader {
            Layout.leftMargin: 4
            active: controller.leading === "drawer"
            visible: active
            sourceComponent: ToolButton {
                id: drawerButton
                objectName: "appBarDrawerButton"
                Accessible.name: "Open drawer"
                ToolTip.visible: drawerButton.hovered
                ToolTip.text: "Open drawer"
                onClicked: if (bar.drawer) bar.drawer.open()
                contentItem: AppIcon {
                    glyph: IconHelper.getIcon("menu", "Material")
                    size: 24
                    color: bar.contentColor
                }
            }
        }

        // The small logo: a gradient square with the "activity" glyph.
        Loader {
            Layout.leftMargin: 16
            Layout.preferredWidth: 32
            Layout.preferredHeight: 32
            active: controller.showsLogo
            visible: active
            sourceComponent: Rectangle {
                objectName: "appBarLogo"
                radius: 8
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: Theme.scheme.primary }
                    GradientStop { position: 1; color: Theme.scheme.secondary }
                }
                AppIcon {
                    anchors.centerIn: parent
                    glyph: IconHelper.getLucideIcon("activity")
                    size: 18
                    color: "white"
                }
            }
        }
        // qmllint enable unqualified

        Text {
            objectName: "appBarTitle"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            Layout.leftMargin: controller.leading === "back" ? 0 : controller.showsLogo ? 12 : 16
            text: bar.title
            font.family: Theme.fontFamily
            font.pixelSize: 20
            color: bar.contentColor
            font.weight: Font.DemiBold
            font.letterSpacing: 0.2
            elide: Text.ElideRight
            maximumLineCount: 1
        }

        Row {
            id: extraActions
            objectName: "appBarActions"
            spacing: Theme.spacingSmall
            Layout.rightMargin: extraActions.children.length > 0 ? Theme.spacingSmall : 0
        }

        ThemeSwitcher {
            Layout.rightMargin: Theme.spacingSmall
        }

        ProfileMenu {
            Layout.rightMargin: 8
        }
    }
}
