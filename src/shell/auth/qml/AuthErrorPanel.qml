import QtQuick
import QtQuick.Layouts
import Velto.Shell

// The error panel under a sign-in form: the alert glyph and the text on the error colour
// at 10 %, with a border at 20 %. Hidden while the text is empty.
Rectangle {
    id: panel

    property string text
    property int glyphSize: 18
    property int textSize: 13

    visible: panel.text.length > 0
    implicitHeight: row.implicitHeight + 24
    radius: 12
    color: Theme.withOpacity(Theme.colors.error, 0.1)
    border.width: 1
    border.color: Theme.withOpacity(Theme.colors.error, 0.2)

    RowLayout {
        id: row
        x: 12
        y: 12
        width: panel.width - 24
        spacing: 8

        AppIcon {
            Layout.alignment: Qt.AlignTop
            glyph: IconHelper.lucide(57463) // alert-circle
            size: panel.glyphSize
            color: Theme.ink.error
        }
        AppText {
            objectName: "errorPanelText"
            Layout.fillWidth: true
            style: Theme.text.bodyMedium
            font.pixelSize: panel.textSize
            color: Theme.ink.error
            wrapMode: Text.Wrap
            text: panel.text
        }
    }
}
