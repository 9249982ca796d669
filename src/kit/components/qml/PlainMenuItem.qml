import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// A menu entry in the style's look whose label is plain text: the stock entry draws its
// text through a label that reads markup, and an <img> in a server's label there crashes
// the process. Menus, drop-down lists and tab menus that show data use this one.
MenuItem {
    id: entry

    contentItem: Text {
        readonly property real arrowPadding: entry.subMenu && entry.arrow ? entry.arrow.width + entry.spacing : 0
        readonly property real indicatorPadding: entry.checkable && entry.indicator
                                                 ? entry.indicator.width + entry.spacing : 0
        leftPadding: !entry.mirrored ? indicatorPadding : arrowPadding
        rightPadding: entry.mirrored ? indicatorPadding : arrowPadding
        textFormat: Text.PlainText
        text: entry.text
        font: entry.font
        color: entry.enabled ? entry.Material.foreground : entry.Material.hintTextColor
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}
