import QtQuick
// The style's own module, not QtQuick.Controls: the QML compiler cannot follow that one's
// optional style imports and would leave every binding on a control to the interpreter.
import QtQuick.Controls.Material
import Velto.Kit

// The theme's text input: filled with the surface colour, outlined with 12 px corners;
// the outline turns to the accent (focused) or the error colour (hasError).
TextField {
    id: control

    property bool hasError: false

    leftPadding: 16
    rightPadding: 16
    topPadding: 14
    bottomPadding: 14
    font.family: Theme.fontFamily
    font.pixelSize: 14
    color: Theme.colors.textPrimary
    placeholderTextColor: Theme.colors.textHint
    selectionColor: Theme.withOpacity(Theme.colors.secondary, 0.5)
    selectedTextColor: Theme.colors.textPrimary

    background: Rectangle {
        implicitWidth: 200
        implicitHeight: 48
        radius: Theme.radiusMedium
        color: Theme.colors.surface
        border.width: control.activeFocus ? 2 : 1
        border.color: control.hasError ? Theme.colors.error
                    : !control.enabled ? Theme.withOpacity(Theme.colors.border, 0.5)
                    : control.activeFocus ? Theme.colors.accent
                    : Theme.colors.border
    }
}
