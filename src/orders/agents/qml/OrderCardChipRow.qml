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
        // Whole pixels: the layouts round widths down, which would wrap the last chip.
        return Math.ceil(width + Math.max(0, shown - 1) * row.spacing)
    }

    spacing: 8
    // Asked for by its one-line width, never by its current (perhaps wrapped) extent, so a
    // row laid out narrow first widens again.
    Layout.fillWidth: true
    Layout.preferredWidth: row.lineWidth
    Layout.maximumWidth: row.lineWidth
}
