import QtQuick
import QtQuick.Controls
import Velto.Kit

// A lab's logo in a 40 px tinted square: the picture at `source` (an http(s) address), a
// spinner while it loads, and the lab icon without one or when it fails.
Rectangle {
    id: logo

    property string source

    implicitWidth: 40
    implicitHeight: 40
    radius: 10
    color: Theme.withOpacity(Theme.colors.primary, 0.1)

    Image {
        id: picture
        objectName: "labLogo"
        anchors.centerIn: parent
        width: 32
        height: 32
        source: logo.source
        sourceSize.width: 64
        sourceSize.height: 64
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
        visible: picture.status === Image.Ready
    }
    BusyIndicator {
        anchors.centerIn: parent
        width: 24
        height: 24
        visible: picture.status === Image.Loading
        running: visible
    }
    AppIcon {
        anchors.centerIn: parent
        visible: picture.status !== Image.Ready && picture.status !== Image.Loading
        glyph: IconHelper.getLucideIcon("flask-conical")
        size: 20
        color: Theme.ink.primary
    }
}
