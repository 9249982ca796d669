import QtQuick
import Velto.Kit
import Velto.Orders

// One row of the order list: the order's number, its status in the colour of its stage,
// the SLA badge when its terms are broken, chips for department, service type, balance
// and origin, when it was ordered, the appointment, the first tests and a button per
// allowed event. Everything shown is worked out by the list model; this only lays it out.
//   row          the card (LabOrderListModel's `card` role, an orderCardRow)
//   events       the event buttons (the `cardEvents` role)
//   isDesktop    the list's window is wide
//   opened()     a press on the card outside its buttons (or Enter on it)
//   slaOpened()  a press on the SLA badge
//   eventPressed(index)  a press on the index-th event button
Item {
    id: card

    property orderCardRow row
    property var events: []
    property bool isDesktop: false
    readonly property int sideMargin: card.isDesktop ? 16 : 12
    readonly property int inset: card.isDesktop ? 16 : 12
    property orderCardEvent noEvent // an empty button for the unused places
    // Places for as many buttons as the most events of a row this card has shown: a
    // reused card refills them instead of making new ones, and a new card makes no more
    // than its row needs.
    property int eventPlaces: 0
    function makeEventPlaces(): void { card.eventPlaces = Math.max(card.eventPlaces, card.events.length) }

    onEventsChanged: card.makeEventPlaces()
    Component.onCompleted: card.makeEventPlaces()

    signal opened()
    signal slaOpened()
    signal eventPressed(int index)

    objectName: "orderCard:" + card.row.orderId
    implicitHeight: box.height + 8
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: "Order " + card.row.orderId
    Keys.onReturnPressed: card.opened()
    Keys.onEnterPressed: card.opened()

    Rectangle {
        id: box
        objectName: "cardBox"
        x: card.sideMargin
        y: 4
        width: card.width - 2 * card.sideMargin
        height: content.implicitHeight + 2 * card.inset
        radius: 12
        // The card's tints laid over the page's background here, once, as opaque colours:
        // the same pixels, but the software renderer fills an opaque rectangle at once,
        // where a translucent one taller than a few dozen rows is blended in segments
        // handed to the thread pool, a wake-up each, for every card of every frame.
        color: Qt.tint(Theme.colors.scaffoldBackground, card.row.background)
        border.width: card.activeFocus ? 2 : 1
        border.color: card.activeFocus ? Theme.colors.borderFocus
                                       : Qt.tint(Theme.colors.scaffoldBackground, card.row.border)

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: card.opened()
        }

        Column {
            id: content
            x: card.inset
            y: card.inset
            width: box.width - 2 * card.inset
            spacing: 10

            // Number, SLA badge and status.
            Item {
                width: content.width
                height: Math.max(orderId.implicitHeight, status.implicitHeight)
                Text {
                    id: orderGlyph
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: IconHelper.getLucideIcon("package").text
                    font.family: Theme.iconFontFamily
                    font.pixelSize: 16
                    color: Theme.ink.primary
                }
                Text {
                    id: orderId
                    objectName: "cardOrderId"
                    anchors.left: orderGlyph.right
                    anchors.leftMargin: 6
                    anchors.right: card.row.breached ? slaBadge.left : status.left
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: "#" + card.row.orderId
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.family: Theme.fontFamily
                    font.pixelSize: 15
                    font.weight: Font.DemiBold
                    color: Theme.colors.textPrimary
                }
                // The badge only where a row has broken its terms, left of the status. Once
                // made it stays, hidden for the rows that kept theirs: a reused card would
                // otherwise make it again for every breached row that the list brings in.
                Loader {
                    id: slaBadge
                    objectName: "cardSlaBadge"
                    active: card.row.breached || slaBadge.item !== null
                    visible: card.row.breached
                    anchors.right: status.left
                    anchors.rightMargin: 6
                    anchors.verticalCenter: parent.verticalCenter
                    sourceComponent: SLABadge {
                        breached: true
                        onTapped: card.slaOpened() // qmllint disable unqualified
                    }
                }
                // The dot and the label sit straight in the pill (no positioner): a list
                // lays out and draws many of these while it scrolls.
                Rectangle {
                    id: status

                    // The order number keeps its whole width; a long status label
                    // is cut short with an ellipsis instead.
                    readonly property real room: content.width - orderGlyph.width - 6 - 8
                                                 - orderId.implicitWidth
                                                 - (card.row.breached ? slaBadge.width + 6 : 0)

                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    implicitWidth: statusText.implicitWidth + 6 + 6 + 16
                    implicitHeight: statusText.implicitHeight + 8
                    width: Math.max(Math.min(status.implicitWidth, status.room), 48)
                    height: implicitHeight
                    radius: 12
                    color: card.row.statusTint
                    Rectangle {
                        id: statusDot
                        x: Math.round((status.width - statusText.width - 12) / 2)
                        anchors.verticalCenter: statusText.verticalCenter
                        width: 6
                        height: 6
                        radius: 3
                        color: card.row.statusColor
                    }
                    Text {
                        id: statusText
                        objectName: "cardStatus"
                        x: statusDot.x + 12
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(statusText.implicitWidth, status.width - 6 - 6 - 16)
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        textFormat: Text.PlainText
                        text: card.row.statusLabel
                        font.family: Theme.fontFamily
                        font.pixelSize: 11
                        font.weight: Font.DemiBold
                        color: card.row.statusColor
                    }
                }
            }

            Flow {
                width: content.width
                spacing: 6
                OrderCardChipView { objectName: "cardDepartment"; chip: card.row.department }
                OrderCardChipView { chip: card.row.serviceType }
                OrderCardChipView { objectName: "cardBalance"; chip: card.row.balance }
                OrderCardChipView { chip: card.row.channel }
                OrderCardChipView { chip: card.row.checkoutSource }
                OrderCardChipView { chip: card.row.partnerType }
            }

            Text {
                objectName: "cardOrdered"
                width: content.width
                textFormat: Text.PlainText
                text: card.row.ordered
                elide: Text.ElideRight
                maximumLineCount: 1
                font.family: Theme.fontFamily
                font.pixelSize: 12
                color: Theme.colors.textSecondary
            }
            Text {
                objectName: "cardAppointment"
                visible: card.row.appointment.length > 0
                width: content.width
                textFormat: Text.PlainText
                text: card.row.appointment
                elide: Text.ElideRight
                maximumLineCount: 1
                font.family: Theme.fontFamily
                font.pixelSize: 12
                font.weight: Font.Medium
                color: Theme.colors.textPrimary
            }

            // The tests box.
            Rectangle {
                width: content.width
                height: tests.implicitHeight + 16
                radius: 8
                color: Theme.colors.scaffoldBackground
                Column {
                    id: tests
                    x: 10
                    y: 8
                    width: parent.width - 20
                    spacing: 2
                    Text {
                        objectName: "cardTestsTitle"
                        textFormat: Text.PlainText
                        text: card.row.testsTitle
                        font.family: Theme.fontFamily
                        font.pixelSize: 12
                        font.weight: Font.DemiBold
                        color: Theme.colors.textPrimary
                    }
                    Text {
                        visible: card.row.firstTest.length > 0
                        width: tests.width
                        textFormat: Text.PlainText
                        text: card.row.firstTest
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        font.family: Theme.fontFamily
                        font.pixelSize: 12
                        color: Theme.colors.textSecondary
                    }
                    Text {
                        visible: card.row.secondTest.length > 0
                        width: tests.width
                        textFormat: Text.PlainText
                        text: card.row.secondTest
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        font.family: Theme.fontFamily
                        font.pixelSize: 12
                        color: Theme.colors.textSecondary
                    }
                    Text {
                        objectName: "cardMoreTests"
                        visible: card.row.moreTests.length > 0
                        textFormat: Text.PlainText
                        text: card.row.moreTests
                        font.family: Theme.fontFamily
                        font.pixelSize: 12
                        font.weight: Font.Medium
                        color: Theme.ink.primary
                    }
                }
            }

            // One button per allowed event, in the order received, in the card's places.
            Flow {
                visible: card.events.length > 0
                width: content.width
                spacing: 8
                Repeater {
                    model: card.eventPlaces
                    delegate: OrderCardEventButton {
                        id: eventButton
                        required property int index
                        readonly property bool used: eventButton.index < card.events.length // qmllint disable unqualified
                        visible: eventButton.used
                        event: eventButton.used ? card.events[eventButton.index] : card.noEvent // qmllint disable unqualified
                        onClicked: card.eventPressed(eventButton.index) // qmllint disable unqualified
                    }
                }
            }
        }
    }
}
