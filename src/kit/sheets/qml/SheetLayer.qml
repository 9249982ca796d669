import QtQuick
import QtQuick.Controls
import Velto.Kit

// Presents a component the one way every screen does: a bottom sheet while the
// available width is in the mobile size class (SheetPresenter.usesBottomSheet), else a
// centred dialog or a side panel sliding in from the right. Each present() opens a new
// one; it takes the keyboard focus and hands it back to where it was when it closes.
//   availableWidth   the width the rule looks at: its parent's by default (inside the
//                    shell's rail layout, the content beside the rail)
//   wideFrame        "dialog" (700 by 600 at most, kept 50 from the window's edges) or
//                    "side" (420 wide, the window's height, against the right edge)
//   present(content, options, done)
//                    options.heightFactor  the sheet's share of the window's height (0.9)
//                    options.fill          the sheet takes all of that share; otherwise
//                                          sheet and dialog fit their content up to it
//                    done(result): once closed, the value given to
//                    SheetPresenter.close(item, value); undefined when dismissed (Esc, a
//                    tap beside it)
//   closed(result)   emitted as done runs
//   sheetName, dialogName, sideName   the objectNames of the frames it makes
Item {
    id: layer

    property real availableWidth: parent ? parent.width : 0
    property string wideFrame: "dialog"
    property string sheetName: "presentSheet"
    property string dialogName: "presentDialog"
    property string sideName: "presentSidePanel"

    signal closed(var result)

    function present(content: Component, options: var, done: var): var {
        const sheet = SheetPresenter.usesBottomSheet(layer.availableWidth)
        const side = !sheet && layer.wideFrame === "side"
        // Made on request from the file beside this one: a view's first frame loads none.
        const frame = Qt.createComponent(sheet ? "SheetBottomFrame.qml"
                                               : side ? "SheetSideFrame.qml" : "SheetDialogFrame.qml")
        const factor = options && options.heightFactor > 0 ? options.heightFactor : 0.9
        const popup = frame.createObject(layer.Overlay.overlay, {
            objectName: sheet ? layer.sheetName : side ? layer.sideName : layer.dialogName,
            content: content,
            heightFactor: factor,
            fill: !!(options && options.fill)
        })
        if (!popup) {
            console.error(frame.errorString())
            return null
        }
        const focusBack = layer.Window.activeFocusItem
        popup.closed.connect(function() {
            // A frame torn down while open (its window or page going away) reports its
            // closing from its destructor, where it is no longer a whole object: there is
            // nothing left to hand back then.
            if (typeof popup.destroy !== "function")
                return
            const result = popup.result
            popup.destroy()
            if (focusBack)
                focusBack.forceActiveFocus()
            layer.closed(result)
            if (typeof done === "function")
                done(result)
        })
        popup.open()
        return popup
    }
}
