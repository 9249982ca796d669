import QtQuick
import Velto.Kit
import Velto.Settings

// The "Distance Fees" section: the slab editor over the lab's distance slabs, in km.
SlabEditor {
    objectName: "distanceFeeSettings"
    kind: SlabEditorController.Distance
    glyph: IconHelper.getLucideIcon("map-pin").codePoint
    headerText: "Configure distance slabs in km. Slabs must be continuous without gaps or overlaps."
    loadingText: "Loading distance slabs..."
    emptyTitle: "No distance slabs configured"
    emptyMessage: "Click \"Add Slab\" to create your first distance slab"
    nameHint: "e.g., Within 5km, 5-10km, etc."
    fromLabel: "From (km)"
    toLabel: "To (km)"
    feeLabel: "Fee (₹)"
}
