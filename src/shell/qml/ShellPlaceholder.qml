import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Shell

// Stands in for the signed-in shell until it is built: a bar with the theme switcher
// above the shell's page stack.
Page {
    id: shell

    required property RouteStackModel pages
    property string location

    objectName: "shellPlaceholder"
    background: Rectangle { color: Theme.colors.scaffoldBackground }

    header: ToolBar {
        background: Rectangle { color: Theme.colors.primarySwatch.shade(Theme.dark ? 300 : 600) }
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.spacingMedium
            anchors.rightMargin: Theme.spacingMedium
            AppText {
                Layout.fillWidth: true
                style: Theme.text.titleLarge
                color: Theme.dark ? "black" : "white"
                text: shell.location
                elide: Text.ElideRight
            }
            ThemeSwitcher {}
        }
    }

    RouteStack {
        objectName: "shellStack"
        anchors.fill: parent
        model: shell.pages
    }
}
