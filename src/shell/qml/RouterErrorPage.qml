import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit
import Velto.Shell

// A location that cannot be shown at all (not a path, or endless rewrites).
Page {
    id: page

    property var query: ({}) // every routed page takes its location's query; this one reads none
    // Why the location cannot be shown (the router's argument).
    property string error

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
            objectName: "routerErrorText"
            Layout.alignment: Qt.AlignHCenter
            style: Theme.text.bodyMedium
            color: Theme.colors.textSecondary
            text: page.error
        }
        AppButton {
            Layout.alignment: Qt.AlignHCenter
            text: "Go to Dashboard"
            onClicked: Router.go("/dashboard")
        }
    }
}
