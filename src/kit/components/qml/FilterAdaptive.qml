import QtQuick
import Velto.Kit

// Presents a panel (a filter form, a long timeline) through the one sheet presenter: a
// bottom sheet while the available width is in the mobile size class, else a side panel
// sliding in from the right over a dimmed page. Place one in the screen; each show()
// opens a new sheet or panel.
//   availableWidth   the width the rule looks at: the screen's own (inside the shell's
//                    rail layout, the content beside the rail); its parent's by default
//   show(panel, mobileHeightFactor = 0.9, done)
//                    panel: a Component; the sheet takes mobileHeightFactor of the window's
//                    height. done(result) runs once closed: the value the panel closed
//                    with, undefined when dismissed (Esc, a tap beside the panel).
//   closed(result)   emitted as done runs
// Inside the panel, FilterPanelHeader's close button closes it; any item of the panel
// can close it with a value: SheetPresenter.close(item, value).
SheetLayer {
    id: adaptive

    function show(panel: Component, mobileHeightFactor: real, done: var): var {
        return adaptive.present(panel, { heightFactor: mobileHeightFactor, fill: true }, done)
    }

    objectName: "filterAdaptive"
    wideFrame: "side"
    sheetName: "filterSheet"
    sideName: "filterSidePanel"
}
