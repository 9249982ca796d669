import QtQuick
import Velto.Kit
import Velto.Settings

// The "Cart Value Fees" section: the slab editor over the lab's home-collection fees by
// order value, in rupees.
SlabEditor {
    objectName: "cartValueFeeSettings"
    kind: SlabEditorController.CartValue
    glyph: IconHelper.getLucideIcon("shopping-cart").codePoint
    rupeeBands: true
    headerText: "Configure cart value fee slabs. Slabs must be continuous without gaps or overlaps."
    loadingText: "Loading cart value slabs..."
    emptyTitle: "No cart value slabs configured"
    emptyMessage: "Click \"Add Slab\" to configure collection fees based on cart value"
    nameHint: "e.g., Below ₹1000, ₹1000-₹2000, etc."
    fromLabel: "From (₹)"
    toLabel: "To (₹)"
    feeLabel: "Collection Fee (₹)"
}
