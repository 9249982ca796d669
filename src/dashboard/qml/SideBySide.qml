import QtQuick

// Two blocks side by side at equal width (top-aligned, the row as tall as the taller)
// when `sideBySide` is set, else one above the other; a hidden block leaves the other the
// whole width.
Item {
    id: pair

    property bool sideBySide: true
    property real spacing: 16
    property Item first: null
    property Item second: null
    readonly property bool both: pair.first !== null && pair.first.visible && pair.second !== null && pair.second.visible

    implicitHeight: {
        const a = pair.first && pair.first.visible ? pair.first.implicitHeight : 0
        const b = pair.second && pair.second.visible ? pair.second.implicitHeight : 0
        if (pair.sideBySide)
            return Math.max(a, b)
        return a + b + (pair.both ? pair.spacing : 0)
    }

    function place() {
        const w = pair.sideBySide && pair.both ? (pair.width - pair.spacing) / 2 : pair.width
        if (pair.first) {
            pair.first.parent = pair
            pair.first.x = 0
            pair.first.y = 0
            pair.first.width = w
        }
        if (pair.second) {
            pair.second.parent = pair
            const firstShown = pair.first && pair.first.visible
            pair.second.x = pair.sideBySide && firstShown ? w + pair.spacing : 0
            pair.second.y = !pair.sideBySide && firstShown ? pair.first.implicitHeight + pair.spacing : 0
            pair.second.width = w
        }
    }
    onWidthChanged: pair.place()
    onSideBySideChanged: pair.place()
    onBothChanged: pair.place()
    onFirstChanged: pair.place()
    onSecondChanged: pair.place()
    Connections {
        target: pair.first
        function onImplicitHeightChanged() { pair.place() }
    }
}
