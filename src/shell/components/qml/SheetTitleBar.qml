import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Shell

// The top of a bottom sheet: a drag handle, the title and a close button.
ColumnLayout {
    id: header

    property string title
    property int handleWidth: 36

    signal close()

    spacing: 12

    Rectangle {
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: header.handleWidth
        implicitHeight: 4
        radius: 2
        color: Theme.colors.border
    }
    RowLayout {
        Layout.fillWidth: true
        Text {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: header.title
            font.family: Theme.fontFamily
            font.pixelSize: 18
            font.bold: true
            color: Theme.colors.textPrimary
            elide: Text.ElideRight
        }
        ToolButton {
            objectName: "sheetClose"
            Accessible.name: "Close"
            ToolTip.visible: hovered
            ToolTip.text: "Close"
            contentItem: AppIcon {
                glyph: IconHelper.getLucideIcon("x")
                size: 20
                color: Theme.colors.textSecondary
            }
            onClicked: header.close()
        }
    }
}
