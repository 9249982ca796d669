import QtQuick
import QtQuick.Layouts

// The chips of a card's header, in a RowLayout: as wide as they need on one line, and
// wrapping onto more lines when the row is narrower; no width while no chip shows.
Flow {
    id: row

    readonly property real lineWidth: {
        let width = 0
        let shown = 0
        for (let i = 0; i < row.children.length; ++i) {
            const chip = row.children[i]
            if (chip.visible) {
                width += chip.implicitWidth
                shown += 1
            }
        }
        return width + Math.max(0, shown - 1) * row.spacing
    }

    spacing: 8
    Layout.fillWidth: true
    Layout.maximumWidth: row.lineWidth
}
