import QtQuick

// A block of the rail's text that folds to zero width (200 ms, clipped) when the rail
// collapses. Put the text inside.
Item {
    id: fold

    property bool shown: true
    default property alias content: inner.data

    implicitHeight: inner.childrenRect.height
    width: fold.shown ? inner.childrenRect.width : 0
    height: fold.implicitHeight
    clip: true

    Behavior on width {
        NumberAnimation { duration: 200; easing.type: Easing.InOutCubic }
    }

    Item {
        id: inner
        width: childrenRect.width
        height: parent.height
    }
}
