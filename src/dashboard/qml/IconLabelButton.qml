import QtQuick
import Velto.Kit

// A theme button whose label leads with an icon (a calendar on a date button, a clock on
// a time button, a refresh arrow on "Retry").
AppButton {
    id: control

    property iconGlyph glyph

    // The icon takes room of its own: narrower sides keep "Select date" whole on a
    // half-width button of a narrow dialog.
    leftPadding: 12

    contentItem: Item { // qmllint disable deferred-property-id
        id: box
        implicitWidth: icon.implicitWidth + 8 + caption.implicitWidth
        implicitHeight: Math.max(icon.implicitHeight, caption.implicitHeight)
        Row {
            anchors.centerIn: parent
            spacing: 8
            AppIcon {
                id: icon
                objectName: "buttonIcon"
                anchors.verticalCenter: parent.verticalCenter
                glyph: control.glyph
                size: 18
                color: control.labelColor
            }
            Text {
                id: caption
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, box.width - icon.width - 8)
                textFormat: Text.PlainText
                text: control.text
                font: control.font
                color: control.labelColor
                elide: Text.ElideRight
            }
        }
    }
}
