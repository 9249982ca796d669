pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Velto.Kit

// The plain tool tip of a control, made the first time it shows: a tip is a popup of its own,
// and a page's bar, the shell's rail or a list's cards hold many controls that explain
// themselves, most of which are never hovered. Put one inside the control it explains.
//   target   the control (its hovering shows the tip)
//   text     the tip, drawn as plain text (it may come from the server)
//   delay    as ToolTip's (0)
//   shown    when the tip shows: the target hovered, with a text
QtObject {
    id: hoverTip

    required property T.Control target
    property string text
    property int delay: 0
    property bool shown: hoverTip.target.hovered && hoverTip.text.length > 0
    // The tip once made; kept for the next hover.
    property PlainToolTip tip: null

    objectName: "hoverToolTip"
    onShownChanged: {
        if (hoverTip.shown && !hoverTip.tip)
            hoverTip.tip = tipMaker.createObject(hoverTip.target) as PlainToolTip
    }

    readonly property Component tipMaker: Component {
        PlainToolTip {
            visible: hoverTip.shown
            delay: hoverTip.delay
            text: hoverTip.text
        }
    }
}
