import QtQuick
import QtQuick.Controls
import Velto.Kit

// A round icon button with a tooltip and an accessible name.
//   glyph, label (tooltip and accessible name), size (of the glyph), color
ToolButton {
    id: button

    property iconGlyph glyph
    property string label
    property real size: 20
    property color color: Theme.colors.textPrimary

    Accessible.name: button.label
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    contentItem: AppIcon {
        glyph: button.glyph
        size: button.size
        color: button.color
    }
    HoverHandler { cursorShape: Qt.PointingHandCursor }

    // The label may come from the server: the tip draws it as plain text, never as markup.
    HoverToolTip {
        target: button
        text: button.label
    }
}
