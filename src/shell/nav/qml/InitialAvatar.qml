import QtQuick
import Velto.Kit
import Velto.Shell

// A round badge with the user's initial on the colour scheme's primary-to-secondary gradient.
Rectangle {
    id: avatar

    property string initial
    property real size: 24

    width: avatar.size
    height: avatar.size
    radius: avatar.size / 2
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: Theme.scheme.primary }
        GradientStop { position: 1; color: Theme.scheme.secondary }
    }

    Text {
        textFormat: Text.PlainText
        anchors.centerIn: parent
        text: avatar.initial
        color: "white"
        font.family: Theme.fontFamily
        font.pixelSize: Math.round(avatar.size * 0.58)
        font.weight: Font.DemiBold
    }
}
