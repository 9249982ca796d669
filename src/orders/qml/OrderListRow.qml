import QtQuick
import Velto.Orders

// A card of the order list (OrderListView's rows, read apart from the page): the row of
// the model, its event buttons, and its presses handed to the page's controllers.
LabOrderCardWidget {
    id: delegate

    required property int index
    required property orderCardRow card
    required property var cardEvents
    readonly property OrderListView list: ListView.view as OrderListView

    width: delegate.list ? delegate.list.width - delegate.list.leftMargin - delegate.list.rightMargin : 0
    row: delegate.card
    events: delegate.cardEvents
    isDesktop: delegate.list ? delegate.list.wide : false
    onOpened: delegate.list.controller.openOrder(delegate.index)
    onSlaOpened: delegate.list.cards.openSla(delegate.index)
    onEventPressed: event => delegate.list.cards.pressEvent(delegate.index, event)
}
