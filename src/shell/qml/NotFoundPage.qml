import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit
import Velto.Shell

// Every location that no route takes.
Page {
    id: page

    property var query: ({}) // every routed page takes its location's query; this one reads none

    objectName: "notFoundPage"
    background: Rectangle { color: Theme.colors.scaffoldBackground }

    header: ToolBar {
        // As high as the app's other bars: the title alone would make it only as high as a line.
        background: Rectangle {
            implicitHeight: 56
            color: Theme.colors.primarySwatch.shade(Theme.dark ? 300 : 600)
        }
        AppText {
            anchors.centerIn: parent
            style: Theme.text.titleLarge
            color: Theme.dark ? "black" : "white"
            text: "Content Not Found"
        }
        // Pushed over a page (a link that leads nowhere), the page stands in the whole
        // window: back returns to where the user came from.
        ToolIconButton {
            objectName: "notFoundBack"
            anchors.left: parent.left
            anchors.leftMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            visible: Router.canPop
            glyph: IconHelper.getLucideIcon("arrow-left")
            color: Theme.dark ? "black" : "white"
            label: "Back"
            onClicked: Router.pop()
            // Buttons here take Space; Enter presses them too, as it does in the app's sheets.
            Keys.onReturnPressed: Router.pop()
            Keys.onEnterPressed: Router.pop()
        }
    }

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.spacingLarge, 480)
        spacing: 0

        AppIcon {
            Layout.alignment: Qt.AlignHCenter
            glyph: IconHelper.getIcon("error_outline", "Material")
            size: 64
            color: Theme.ink.error
        }
        Item { implicitHeight: 16 }
        AppText {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            style: Theme.text.bodyLarge
            font.pixelSize: 18
            text: "Oops! The content you're looking for doesn't exist."
        }
        Item { implicitHeight: 24 }
        AppButton {
            objectName: "goToDashboard"
            Layout.alignment: Qt.AlignHCenter
            text: "Go to Dashboard"
            onClicked: Router.push("/dashboard")
            Keys.onReturnPressed: Router.push("/dashboard")
            Keys.onEnterPressed: Router.push("/dashboard")
        }
    }
}
