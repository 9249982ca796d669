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

    // Under the content, so that a button inside keeps its own clicks, and out over the
    // padding: the whole card takes the click. (The card itself takes presses, so the area
    // must be a child of the content, not a child of the card stacked below it.)
    MouseArea {
        anchors.fill: parent
        anchors.leftMargin: -row.leftPadding
        anchors.rightMargin: -row.rightPadding
        anchors.topMargin: -row.topPadding
        anchors.bottomMargin: -row.bottomPadding
        z: -1
        cursorShape: Qt.PointingHandCursor
        onClicked: row.activated()
    }
}
