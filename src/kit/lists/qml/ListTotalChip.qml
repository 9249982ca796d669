import QtQuick
import Velto.Kit

// The count of a list's answer on a soft pill ("37 total", "6 labs found").
//   text, textName (the text's object name)
Rectangle {
    id: chip

    property string text
    property string textName: "listTotal"

    implicitWidth: label.implicitWidth + 20
    implicitHeight: label.implicitHeight + 8
    radius: 14
    color: Theme.withOpacity(Theme.colors.primary, 0.08)
    AppText {
        id: label
        objectName: chip.textName
        anchors.centerIn: parent
        style: Theme.text.labelMedium
        color: Theme.ink.primary
        text: chip.text
    }
}
