import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Shell

// A location that cannot be shown at all (not a path, or endless rewrites).
Page {
    id: page

    property string screen
    property var arguments: ({})
    property string location

    objectName: "routerErrorPage"
    background: Rectangle { color: Theme.colors.scaffoldBackground }

    ColumnLayout {
        anchors.centerIn: parent
        spacing: Theme.spacingMedium
        AppText {
            Layout.alignment: Qt.AlignHCenter
            style: Theme.text.headlineMedium
            text: "Page Not Found"
        }
        AppText {
            Layout.alignment: Qt.AlignHCenter
            style: Theme.text.bodyMedium
            color: Theme.colors.textSecondary
            text: page.arguments.error || ""
        }
        AppButton {
            Layout.alignment: Qt.AlignHCenter
            text: "Go to Dashboard"
            onClicked: Router.go("/dashboard")
        }
    }
}
