import QtQuick

// Two blocks side by side (the first taking `firstShare` of the width; with `stretch`
// both as tall as the taller, else top-aligned) when `sideBySide` is set, else one above
// the other; a hidden block leaves the other the whole width.
Item {
    id: pair

    property bool sideBySide: true
    property real spacing: 16
    property real firstShare: 0.5
    property bool stretch: false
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
        const row = pair.sideBySide && pair.both
        const w1 = row ? (pair.width - pair.spacing) * pair.firstShare : pair.width
        const w2 = row ? pair.width - pair.spacing - w1 : pair.width
        const tall = row && pair.stretch ? pair.implicitHeight : -1
        if (pair.first) {
            pair.first.parent = pair
            pair.first.x = 0
            pair.first.y = 0
            pair.first.width = w1
            const a = pair.first
            a.height = tall >= 0 ? Qt.binding(() => pair.implicitHeight) : Qt.binding(() => a.implicitHeight)
        }
        if (pair.second) {
            pair.second.parent = pair
            const firstShown = pair.first && pair.first.visible
            pair.second.x = pair.sideBySide && firstShown ? w1 + pair.spacing : 0
            pair.second.y = !pair.sideBySide && firstShown ? pair.first.implicitHeight + pair.spacing : 0
            pair.second.width = w2
            const b = pair.second
            b.height = tall >= 0 ? Qt.binding(() => pair.implicitHeight) : Qt.binding(() => b.implicitHeight)
        }
    }
    onWidthChanged: pair.place()
    onSideBySideChanged: pair.place()
    onBothChanged: pair.place()
    onFirstChanged: pair.place()
    onSecondChanged: pair.place()
    onImplicitHeightChanged: pair.place()
}
