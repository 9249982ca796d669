import QtQuick
import QtQuick.Layouts
import Velto.Shell

// A load that failed: the alert icon, the message and "Retry".
//   text; retry()
ColumnLayout {
    id: view

    property string text

    signal retry()

    spacing: 12

    AppIcon {
        Layout.alignment: Qt.AlignHCenter
        glyph: IconHelper.getLucideIcon("alert-circle")
        size: 48
        color: Theme.ink.error
    }
    AppText {
        objectName: "errorText"
        Layout.alignment: Qt.AlignHCenter
        Layout.maximumWidth: 420
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        style: Theme.text.bodyLarge
        text: view.text
    }
    FilledButton {
        objectName: "retry"
        Layout.alignment: Qt.AlignHCenter
        text: "Retry"
        glyph: IconHelper.getLucideIcon("refresh-cw")
        onClicked: view.retry()
    }
}
