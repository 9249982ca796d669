import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Shell

// The bar at the top of the order pages: a back button while there is a page to go back
// to, the title, and one refresh action with the tooltip "Refresh".
//   title, refresh()
ToolBar {
    id: bar

    property string title

    signal refresh()

    objectName: "orderPageBar"
    background: Rectangle {
        color: Theme.colors.surface
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.colors.divider
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.spacingSmall
        anchors.rightMargin: Theme.spacingSmall
        spacing: Theme.spacingXSmall

        ToolIconButton {
            objectName: "orderPageBack"
            visible: Router.canPop
            glyph: IconHelper.getLucideIcon("arrow-left")
            label: "Back"
            onClicked: Router.pop()
        }
        AppText {
            objectName: "orderPageTitle"
            Layout.fillWidth: true
            Layout.leftMargin: Theme.spacingSmall
            style: Theme.text.titleLarge
            text: bar.title
            elide: Text.ElideRight
        }
        ToolIconButton {
            objectName: "refreshButton"
            glyph: IconHelper.getLucideIcon("refresh-cw")
            label: "Refresh"
            onClicked: bar.refresh()
        }
    }
}
