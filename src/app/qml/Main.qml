import QtQuick
import QtQuick.Controls.Material

ApplicationWindow {
    id: window
    objectName: "rootWindow"
    width: 1280
    height: 800
    visible: true
    title: "Velto Provider"
    Material.theme: Material.Light

    Label {
        anchors.centerIn: parent
        text: window.title
        font.pixelSize: 28
    }
}
