pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// A drop-down in the style's look whose box and list entries show their labels as plain
// text. The stock list entries read markup (an <img> in a server's label crashes the
// process as the list opens); every drop-down that shows data is this one or built on it.
ComboBox {
    id: box

    delegate: PlainMenuItem {
        id: entry

        required property var model
        required property int index

        width: ListView.view.width
        text: box.textRole ? (Array.isArray(box.model) ? entry.model.modelData[box.textRole]
                                                        : entry.model[box.textRole])
                           : entry.model.modelData
        Material.foreground: box.currentIndex === entry.index ? ListView.view.contentItem.Material.accent
                                                              : ListView.view.contentItem.Material.foreground
        highlighted: box.highlightedIndex === entry.index
        hoverEnabled: box.hoverEnabled
    }

    // Where the style has a read-only text field: the same padding, font and colours, and
    // the same clipping (a text field clips a cursor's width past its right edge).
    contentItem: Item { // qmllint disable deferred-property-id
        implicitWidth: label.implicitWidth
        implicitHeight: label.implicitHeight
        baselineOffset: label.baselineOffset

        Item {
            width: parent.width + 1
            height: parent.height
            clip: true

            Text {
                id: label
                width: parent.width - 1
                height: parent.height
                padding: 6
                leftPadding: box.mirrored ? 0 : 12
                rightPadding: box.mirrored ? 12 : 0
                textFormat: Text.PlainText
                text: box.displayText
                font: box.font
                color: box.enabled ? box.Material.foreground : box.Material.hintTextColor
                verticalAlignment: Text.AlignVCenter
            }
        }
    }
}
