import QtQuick
import QtQuick.Layouts

// The frame of the state views: a centred, scrollable column with 32 px padding holding
// a badge, a title, a message and an optional button (put them in as children).
Flickable {
    id: frame

    default property alias content: column.data

    clip: true
    contentWidth: frame.width
    contentHeight: Math.max(frame.height, column.implicitHeight + 2 * 32)
    boundsBehavior: Flickable.StopAtBounds

    ColumnLayout {
        id: column
        x: 32
        width: frame.width - 2 * 32
        y: Math.max(32, (frame.contentHeight - column.implicitHeight) / 2)
        spacing: 16
    }
}
