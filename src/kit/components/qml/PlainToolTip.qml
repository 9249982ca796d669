import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// A tool tip in the style's look whose text is plain: the attached ToolTip's label reads
// markup. Put one inside the item it explains, with `visible` bound to its hovering.
ToolTip {
    id: tip

    // The style's tip is dark in either theme and reads its ink from the foreground; the
    // window sets that for the page (dark in the light theme), which would reach the tip.
    Material.foreground: "#FFFFFF"

    contentItem: Text {
        textFormat: Text.PlainText
        text: tip.text
        font: tip.font
        wrapMode: Text.Wrap
        color: tip.Material.foreground
    }
}
