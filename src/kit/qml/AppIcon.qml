import QtQuick
import Velto.Kit

// One icon at a size and colour: a font glyph (`glyph`: IconHelper.getLucideIcon(name),
// IconHelper.lucide(codePoint), ...) or an app icon (`iconData`:
// IconHelper.getAppIconData(name, family)), which is a glyph or a drawn health icon.
// Without a colour a glyph takes the theme's icon colour and a drawing its own black.
// A health icon shown here is drawn in one colour, tinted with `color`.
Item {
    id: appIcon

    property iconGlyph glyph
    property appIconData iconData
    property real size: 24
    property color color
    readonly property bool drawn: appIcon.iconData.widget

    implicitWidth: appIcon.drawn ? appIcon.size : glyphText.implicitWidth
    implicitHeight: appIcon.drawn ? appIcon.size : glyphText.implicitHeight
    // Icons are never mirrored in right-to-left layouts.
    LayoutMirroring.enabled: false

    Text {
        id: glyphText
        textFormat: Text.PlainText
        anchors.fill: parent
        visible: !appIcon.drawn
        text: appIcon.iconData.glyph.family.length > 0 ? appIcon.iconData.glyph.text : appIcon.glyph.text
        font.family: appIcon.iconData.glyph.family.length > 0 ? appIcon.iconData.glyph.family
                   : appIcon.glyph.family.length > 0 ? appIcon.glyph.family : IconHelper.lucideFamily
        font.pixelSize: appIcon.size
        color: appIcon.color.valid ? appIcon.color : Theme.colors.textPrimary
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    VeltoIcon {
        objectName: "veltoIcon"
        anchors.centerIn: parent
        visible: appIcon.drawn
        icon: appIcon.iconData.icon
        color: appIcon.color
        size: appIcon.size
    }
}
