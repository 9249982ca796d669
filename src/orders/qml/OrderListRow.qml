import QtQuick
import Velto.Kit
import Velto.Orders

// A card of the order list (the paged list's rows, read apart from the page): the row of
// the model, its event buttons, and its presses handed to the page's controllers (the
// list's controller and the card controller, its row context).
LabOrderCardWidget {
    id: delegate

    required property int index
    required property orderCardRow card
    required property var cardEvents
    readonly property PagedListView list: ListView.view as PagedListView
    readonly property LabOrderCardController cards: delegate.list ? delegate.list.rowContext as LabOrderCardController
                                                                : null

    width: delegate.list ? delegate.list.width - delegate.list.leftMargin - delegate.list.rightMargin : 0
    row: delegate.card
    events: delegate.cardEvents
    isDesktop: delegate.list ? delegate.list.wide : false
    onOpened: delegate.list.controller.openRow(delegate.index)
    onSlaOpened: delegate.cards.openSla(delegate.index)
    onEventPressed: event => delegate.cards.pressEvent(delegate.index, event)
}
