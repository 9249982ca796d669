import QtQuick
import Velto.Kit

// A row of a list, or a card, that opens something: Tab stops on it, Return, Enter and Space
// activate it as a click does, the pointer turns to a hand over it and the window's focus
// ring marks it. Lay the content out inside and give it an `Accessible.name`; a button inside
// keeps its own clicks.
//   activated()        a click, or one of those keys
AppCard {
    id: row

    signal activated()

    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.onPressAction: row.activated()
    Keys.onReturnPressed: row.activated()
    Keys.onEnterPressed: row.activated()
    Keys.onSpacePressed: row.activated()

    // On the card itself, over its face and under its content: the whole card, padding
    // included, takes the click.
    MouseArea {
        parent: row
        anchors.fill: parent
        z: -0.5
        cursorShape: Qt.PointingHandCursor
        onClicked: row.activated()
    }
}
