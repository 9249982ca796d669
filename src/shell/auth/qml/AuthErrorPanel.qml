import QtQuick
import QtQuick.Layouts
import Velto.Kit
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

    // Made only while there is a message: an empty panel would still load the fonts of its
    // glyph and its text at their sizes when the page opens.
    Loader {
        id: row
        x: 12
        y: 12
        width: panel.width - 24
        active: panel.text.length > 0

        // The loader makes the row in a context of its own: it reaches the panel's id the
        // unbound way (the three lines marked for the linter).
        sourceComponent: RowLayout {
            spacing: 8

            AppIcon {
                Layout.alignment: Qt.AlignTop
                glyph: IconHelper.getLucideIcon("alert-circle")
                // qmllint disable unqualified
                size: panel.glyphSize
                // qmllint enable unqualified
                color: Theme.ink.error
            }
            AppText {
                objectName: "errorPanelText"
                Layout.fillWidth: true
                style: Theme.text.bodyMedium
                // qmllint disable unqualified
                font.pixelSize: panel.textSize
                // qmllint enable unqualified
                color: Theme.ink.error
                wrapMode: Text.Wrap
                // qmllint disable unqualified
                text: panel.text
                // qmllint enable unqualified
            }
        }
    }
}
