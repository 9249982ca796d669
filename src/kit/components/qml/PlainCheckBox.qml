import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// A check box in the style's look whose label is plain text: the stock label reads
// markup, and an <img> in a server's label there is fetched.
CheckBox {
    id: box

    contentItem: Text {
        leftPadding: box.indicator && !box.mirrored ? box.indicator.width + box.spacing : 0
        rightPadding: box.indicator && box.mirrored ? box.indicator.width + box.spacing : 0
        textFormat: Text.PlainText
        text: box.text
        font: box.font
        color: box.enabled ? box.Material.foreground : box.Material.hintTextColor
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }
}
