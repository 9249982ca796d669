import QtQuick
import QtQuick.Layouts
import Velto.Kit

// One label and its value on a line: a small icon, the label filling the line and the
// value at the right in its colour, cut with an ellipsis when it does not fit.
//   icon, label, value, valueColor, valueName and labelName (objectNames), labelWidth
RowLayout {
    id: line

    property iconGlyph icon: IconHelper.getLucideIcon("info")
    property string label
    property string value
    property color valueColor: Theme.colors.textPrimary
    property string valueName: "rowValue"
    property string labelName: "rowLabel"
    property real labelWidth: -1

    spacing: 10
    Accessible.role: Accessible.StaticText
    Accessible.name: line.label + ": " + line.value

    AppIcon {
        glyph: line.icon
        size: 16
        color: Theme.colors.textMuted
    }
    // The label keeps its width (labelWidth when given, where a long label wraps rather
    // than lose its end); only the value takes the rest and is cut when it has to be.
    Text {
        objectName: line.labelName
        textFormat: Text.PlainText
        Layout.preferredWidth: line.labelWidth >= 0 ? line.labelWidth : implicitWidth
        Layout.minimumWidth: Layout.preferredWidth
        text: line.label
        wrapMode: line.labelWidth >= 0 ? Text.Wrap : Text.NoWrap
        elide: line.labelWidth >= 0 ? Text.ElideNone : Text.ElideRight
        font.family: Theme.fontFamily
        font.pixelSize: 14
        color: Theme.colors.textSecondary
    }
    Text {
        objectName: line.valueName
        textFormat: Text.PlainText
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignRight
        text: line.value
        elide: Text.ElideRight
        font.family: Theme.fontFamily
        font.pixelSize: 14
        font.weight: Font.DemiBold
        color: line.valueColor
    }
}
