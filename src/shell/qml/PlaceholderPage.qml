import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit
import Velto.Shell

// Stands in for a screen that is not built yet: shows its name and parameters.
Page {
    id: page

    property string screen
    property var arguments: ({})
    property string location

    objectName: "placeholder:" + page.screen

    background: Rectangle { color: Theme.colors.scaffoldBackground }

    ColumnLayout {
        anchors.centerIn: parent
        spacing: Theme.spacingSmall

        AppText {
            objectName: "placeholderScreen"
            Layout.alignment: Qt.AlignHCenter
            style: Theme.text.headlineMedium
            text: page.screen
        }
        AppText {
            objectName: "placeholderLocation"
            Layout.alignment: Qt.AlignHCenter
            style: Theme.text.bodyMedium
            color: Theme.colors.textSecondary
            text: page.location
        }
        Repeater {
            model: Object.keys(page.arguments || {}).map(name => name + ": " + page.arguments[name])
            delegate: AppText {
                required property string modelData
                objectName: "placeholderArgument"
                Layout.alignment: Qt.AlignHCenter
                style: Theme.text.bodyMedium
                text: modelData
            }
        }
    }
}
