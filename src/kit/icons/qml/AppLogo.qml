import QtQuick
import Velto.Kit

// The application icon (the rail's 40 px logo, the drawer's 60 px one). The shipped
// images carry their own rounded corners. When the image cannot be loaded, a rounded
// square with a gradient from the primary to the accent colour holding the white
// "activity" glyph takes its place.
Item {
    id: logo

    property real size: 40
    property real radius: logo.size / 4
    property real glyphSize: logo.size * 0.55
    // The image asset; the 3x image of the nearest size by default.
    property url source: logo.size > 40 ? "qrc:/velto/images/AppIcon-60@3x.png"
                                        : "qrc:/velto/images/AppIcon-40@3x.png"
    readonly property bool showsFallback: image.status !== Image.Ready

    implicitWidth: logo.size
    implicitHeight: logo.size

    Image {
        id: image
        objectName: "appLogoImage"
        anchors.fill: parent
        source: logo.source
        fillMode: Image.PreserveAspectFit
        smooth: true
        mipmap: true
        visible: !logo.showsFallback
    }

    Rectangle {
        objectName: "appLogoFallback"
        anchors.fill: parent
        visible: logo.showsFallback
        radius: logo.radius
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Theme.colors.primary }
            GradientStop { position: 1; color: Theme.colors.accent }
        }
        AppIcon {
            anchors.centerIn: parent
            glyph: IconHelper.getLucideIcon("activity")
            size: logo.glyphSize
            color: "white"
        }
    }
}
