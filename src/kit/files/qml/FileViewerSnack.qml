import QtQuick
import QtQuick.Layouts
import Velto.Kit

// The file page's own floating snack bar: a white icon and the text, on the error colour
// or in green, for four seconds.
Rectangle {
    id: snack

    property string kind
    property string text

    function show(kind: string, text: string) {
        snack.kind = kind
        snack.text = text
        snack.visible = true
        hide.restart()
    }

    objectName: "fileViewerSnack"
    visible: false
    width: Math.min(row.implicitWidth + 32, (parent ? parent.width : 400) - 32)
    height: row.implicitHeight + 24
    radius: 12
    color: snack.kind === "error" ? Theme.scheme.error : Theme.colors.success

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 12
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 10
        AppIcon {
            glyph: IconHelper.getLucideIcon(snack.kind === "error" ? "alert-circle" : "check-circle")
            size: 18
            color: "white"
        }
        Text {
            objectName: "fileViewerSnackText"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: snack.text
            font.family: Theme.fontFamily
            font.pixelSize: 14
            color: "white"
            wrapMode: Text.WordWrap
        }
    }
    Timer {
        id: hide
        interval: 4000
        onTriggered: snack.visible = false
    }
}
