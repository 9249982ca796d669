pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Velto.Kit
import Velto.Catalogue

// One row of the lab test list: the master test and, once the lab has mapped it, the
// lab's name for it, its state, price range, prices per service type and reporting time,
// with the mapping actions the user's capabilities allow. What it shows is worked out by
// the list model; this only lays it out and hands its presses on.
//   row          the card (LabTestListModel's `card` role, a labTestCardRow)
//   canView, canAdd, canEdit, canDelete   the actions offered
//   isDesktop    the window is wider than 900 px
//   opened()     a press on the card (only with canView)
//   toggled(), added(), edited(), removed()   the switch and the three buttons
Item {
    id: card

    property labTestCardRow row
    property bool canView: false
    property bool canAdd: false
    property bool canEdit: false
    property bool canDelete: false
    property bool isDesktop: false
    readonly property real windowWidth: card.Window.width > 0 ? card.Window.width : 1024
    readonly property int nameSize: card.windowWidth < 400 ? 14 : card.windowWidth < 600 ? 15 : 16

    signal opened()
    signal toggled()
    signal added()
    signal edited()
    signal removed()

    // The row's lists, read once per row: the places below index them. A row has at
    // most five chips (department, mapping, inactive, fasting, specimen) and a service
    // type once.
    readonly property var chips: card.row.chips
    readonly property var serviceChips: card.row.serviceChips
    property labTestServiceChip noService // what the unused places show
    readonly property iconGlyph tagGlyph: IconHelper.getLucideIcon("tag")
    readonly property iconGlyph clockGlyph: IconHelper.getLucideIcon("clock")
    readonly property iconGlyph addGlyph: IconHelper.getLucideIcon("plus")
    readonly property iconGlyph editGlyph: IconHelper.getLucideIcon("notebook-pen")
    readonly property int chipSize: card.windowWidth < 400 ? 8 : 9

    // A small pill in a colour: the text in it on a faint tint of it.
    component StatusChip: Rectangle {
        id: statusChip
        property string text
        property color tint
        property int size: 9
        implicitWidth: chipText.implicitWidth + 12
        implicitHeight: chipText.implicitHeight + 4
        radius: 8
        color: Theme.withOpacity(statusChip.tint, 0.12)
        Text {
            id: chipText
            objectName: "chipText"
            anchors.centerIn: parent
            textFormat: Text.PlainText
            text: statusChip.text
            font.family: Theme.fontFamily
            font.pixelSize: statusChip.size
            font.weight: Font.DemiBold
            // The tint itself reads too faintly on its own wash in the dark theme.
            color: ColorHelper.readable(statusChip.tint, statusChip.color, 4.5, Theme.colors.card)
        }
    }

    // A compact icon button on a tint of its colour; the label is its tooltip. Drawn from
    // plain items: a scrolling list shows three of them a card.
    component CompactAction: Rectangle {
        id: action
        required property string label
        required property iconGlyph glyph
        required property color tint
        signal clicked()
        implicitWidth: 30
        implicitHeight: 30
        radius: 8
        color: Theme.withOpacity(action.tint, actionPointer.containsMouse ? 0.2 : 0.1)
        border.width: action.activeFocus ? 2 : 0
        border.color: Theme.colors.borderFocus
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: action.label
        Accessible.onPressAction: action.clicked()
        Keys.onSpacePressed: action.clicked()
        Keys.onReturnPressed: action.clicked()
        Keys.onEnterPressed: action.clicked()
        Text {
            anchors.centerIn: parent
            textFormat: Text.PlainText
            text: action.glyph.text
            font.family: action.glyph.family
            font.pixelSize: 14
            color: action.tint
        }
        MouseArea {
            id: actionPointer
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: action.clicked()
            // The tip is made on the first hover, not with every card.
            onContainsMouseChanged: actionPointer.containsMouse ? action.ToolTip.show(action.label) : action.ToolTip.hide()
        }
    }

    // A place of the chips' wrap: the row's chip at `place`, hidden when it has fewer.
    component ChipPlace: StatusChip {
        id: chipSlot
        required property int place
        readonly property bool used: chipSlot.place < card.chips.length
        objectName: "cardChip"
        visible: chipSlot.used
        text: chipSlot.used ? card.chips[chipSlot.place].text : ""
        tint: chipSlot.used ? card.chips[chipSlot.place].color : "transparent"
        size: card.chipSize
    }

    // A place of the service types' wrap: its icon, title and price tag in the type's
    // colour, hidden when the row prices fewer types.
    component ServicePlace: Rectangle {
        id: serviceChip
        required property int place
        readonly property bool used: serviceChip.place < card.serviceChips.length
        readonly property labTestServiceChip chip: serviceChip.used ? card.serviceChips[serviceChip.place] : card.noService
        objectName: "cardService:" + serviceChip.chip.code
        visible: serviceChip.used
        width: priceBox.x + priceBox.width + 6
        height: 24
        radius: 8
        color: Theme.withOpacity(serviceChip.chip.color, 0.12)
        // The type's colour as an ink that reads on its wash over the card.
        readonly property color ink: ColorHelper.readable(serviceChip.chip.color, serviceChip.color, 4.5,
                                                          Theme.colors.card)
        Text {
            id: serviceGlyph
            x: 6
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: serviceChip.chip.glyph.text
            font.family: serviceChip.chip.glyph.family
            font.pixelSize: 12
            color: serviceChip.ink
        }
        Text {
            id: serviceTitle
            x: serviceGlyph.x + serviceGlyph.implicitWidth + 6
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: serviceChip.chip.title
            font.family: Theme.fontFamily
            font.pixelSize: 11
            objectName: "cardServiceTitle"
            font.weight: Font.Medium
            color: serviceChip.ink
        }
        Rectangle {
            id: priceBox
            x: serviceTitle.x + serviceTitle.implicitWidth + 6
            anchors.verticalCenter: parent.verticalCenter
            width: priceTag.implicitWidth + 10
            height: priceTag.implicitHeight + 2
            radius: 6
            color: serviceChip.chip.color
            Text {
                id: priceTag
                objectName: "cardServicePrice"
                anchors.centerIn: parent
                textFormat: Text.PlainText
                text: serviceChip.chip.price
                font.family: Theme.fontFamily
                font.pixelSize: 10
                font.weight: Font.Bold
                color: "white"
            }
        }
    }

    Component {
        id: chipPlaceMaker
        ChipPlace {}
    }
    Component {
        id: servicePlaceMaker
        ServicePlace {}
    }

    // The chips and the service types each take a place of their wrap, made when a row
    // first needs it and kept, hidden when unused, for the rows a reused card shows next:
    // a card makes only the places its rows fill (most rows fill two or three of the five
    // chips), and never makes one again.
    function addPlaces(wrap: Item, place: Component, count: int): void {
        for (let i = wrap.children.length; i < count; ++i)
            place.createObject(wrap, { place: i })
    }
    onChipsChanged: card.addPlaces(chipFlow, chipPlaceMaker, card.chips.length)
    onServiceChipsChanged: card.addPlaces(serviceFlow, servicePlaceMaker, card.serviceChips.length)
    Component.onCompleted: {
        card.addPlaces(chipFlow, chipPlaceMaker, card.chips.length)
        card.addPlaces(serviceFlow, servicePlaceMaker, card.serviceChips.length)
    }

    objectName: "labTestCard:" + card.row.testId
    implicitHeight: box.height + 8
    activeFocusOnTab: card.canView
    Accessible.role: Accessible.Button
    Accessible.name: card.row.name
    Keys.onReturnPressed: if (card.canView) card.opened()
    Keys.onEnterPressed: if (card.canView) card.opened()

    Rectangle {
        id: box
        x: card.isDesktop ? 12 : 8
        y: 4
        width: card.width - 2 * box.x
        height: content.implicitHeight + 24
        radius: Theme.radiusLarge
        color: Theme.colors.card
        border.width: card.activeFocus ? 2 : 1
        border.color: card.activeFocus ? Theme.colors.borderFocus : Theme.colors.border

        MouseArea {
            anchors.fill: parent
            cursorShape: card.canView ? Qt.PointingHandCursor : Qt.ArrowCursor
            onClicked: if (card.canView) card.opened()
        }

        Column {
            id: content
            x: 12
            y: 12
            width: box.width - 24
            spacing: 10

            // Icon, names and chips, prices.
            Item {
                id: top
                width: content.width
                height: Math.max(iconTile.height, titles.implicitHeight, prices.implicitHeight)

                Rectangle {
                    id: iconTile
                    width: 36
                    height: 36
                    radius: 8
                    color: Theme.withOpacity(Theme.colors.primary, 0.1)
                    AppIcon {
                        anchors.centerIn: parent
                        iconData: card.row.icon
                        size: 18
                        color: Theme.ink.primary
                    }
                }
                // Between the icon and the prices, placed by bindings rather than anchors:
                // anchors apply only once the column is complete, after its names have laid
                // themselves out at no width, and the names would wrap a second time.
                Column {
                    id: titles
                    x: iconTile.width + 12
                    width: top.width - titles.x - prices.width - 8
                    spacing: 4
                    Text {
                        objectName: "cardName"
                        width: titles.width
                        textFormat: Text.PlainText
                        text: card.row.name
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        font.family: Theme.fontFamily
                        font.pixelSize: card.nameSize
                        font.weight: Font.DemiBold
                        color: Theme.colors.textPrimary
                    }
                    Text {
                        objectName: "cardMappedFrom"
                        visible: card.row.mappedFrom.length > 0
                        width: titles.width
                        textFormat: Text.PlainText
                        text: card.row.mappedFrom
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        font.family: Theme.fontFamily
                        font.pixelSize: 11
                        color: Theme.colors.textTertiary
                    }
                    // The chips' places (see addPlaces).
                    Flow {
                        id: chipFlow
                        width: titles.width
                        spacing: 4
                    }
                }
                // Sized from its two texts as they are made, not by a positioner once the
                // card is complete: the names beside it then wrap once, to their final width.
                Item {
                    id: prices
                    anchors.right: parent.right
                    // From the row, not the effective visibility: a card hidden while the
                    // list keeps it for reuse would otherwise lay its names out again.
                    readonly property bool hasPrice: card.row.priceText.length > 0
                    readonly property bool hasOptions: card.row.optionsText.length > 0
                    visible: prices.hasPrice
                    width: !prices.hasPrice ? 0
                           : prices.hasOptions && optionsLabel.implicitWidth > priceLabel.implicitWidth
                             ? optionsLabel.implicitWidth : priceLabel.implicitWidth
                    implicitHeight: priceLabel.implicitHeight
                                    + (prices.hasOptions ? 2 + optionsLabel.implicitHeight : 0)
                    Text {
                        id: priceLabel
                        objectName: "cardPrice"
                        anchors.right: parent.right
                        textFormat: Text.PlainText
                        text: card.row.priceText
                        font.family: Theme.fontFamily
                        font.pixelSize: 15
                        font.weight: Font.Bold
                        color: Theme.ink.primary
                    }
                    Text {
                        id: optionsLabel
                        objectName: "cardOptions"
                        anchors.right: parent.right
                        y: priceLabel.implicitHeight + 2
                        visible: prices.hasOptions
                        textFormat: Text.PlainText
                        text: card.row.optionsText
                        font.family: Theme.fontFamily
                        font.pixelSize: 10
                        color: Theme.colors.textSecondary
                    }
                }
            }

            // The aliases, cut at the card's edge when longer. The text is given the most
            // room it may take as it is made, and the pill follows what it shows: a width
            // bound to the text's own would lay the text out a second time. The glyph and
            // the text are placed by hand, as a row would place them.
            Rectangle {
                objectName: "cardAliasesPill"
                visible: card.row.aliasesText.length > 0
                readonly property real inner: aliasGlyph.implicitWidth + 4
                                              + (aliasText.truncated ? aliasText.width : aliasText.contentWidth)
                width: 8 + inner + 8 < content.width ? 8 + inner + 8 : content.width
                height: Math.max(aliasGlyph.implicitHeight, aliasText.implicitHeight) + 6
                radius: 10
                color: "transparent"
                border.width: 1
                border.color: Theme.withOpacity(Theme.colors.primary, 0.3)
                Text {
                    id: aliasGlyph
                    x: 8
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: card.tagGlyph.text
                    font.family: card.tagGlyph.family
                    font.pixelSize: 11
                    color: Theme.ink.primary
                }
                Text {
                    id: aliasText
                    objectName: "cardAliases"
                    x: aliasGlyph.x + aliasGlyph.implicitWidth + 4
                    y: 3
                    width: content.width - 40
                    textFormat: Text.PlainText
                    text: card.row.aliasesText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.family: Theme.fontFamily
                    font.pixelSize: 11
                    color: Theme.ink.primary
                }
            }

            // The prices per service type, a place each (see addPlaces).
            Flow {
                id: serviceFlow
                visible: card.serviceChips.length > 0
                width: content.width
                spacing: 6
            }

            // Reporting time or "Unmapped", and the actions.
            Item {
                width: content.width
                height: Math.max(actions.implicitHeight, leftPill.shown ? leftPill.height : 0)
                // The reporting time of a mapped test, "Unmapped" on an unmapped one: an
                // unmapped test has no reporting time, so one pill serves either. Its texts
                // are placed by hand, as a row would place them.
                Rectangle {
                    id: leftPill
                    readonly property bool unmapped: !card.row.mapped
                    readonly property color unmappedTint: "#9E9E9E"
                    // From the row, not the effective visibility (see the prices).
                    readonly property bool shown: leftPill.unmapped || card.row.reportingTime.length > 0
                    objectName: leftPill.unmapped ? "cardUnmapped" : "cardReportingTime"
                    visible: leftPill.shown
                    anchors.verticalCenter: parent.verticalCenter
                    width: leftLabel.x + leftLabel.implicitWidth + 6
                    height: leftPill.unmapped ? leftLabel.implicitHeight + 4
                                              : Math.max(clockText.implicitHeight, leftLabel.implicitHeight) + 6
                    radius: 8
                    color: leftPill.unmapped ? Theme.withOpacity(leftPill.unmappedTint, 0.12)
                                             : Theme.withOpacity(Theme.colors.primary, 0.1)
                    Text {
                        id: clockText
                        x: 6
                        anchors.verticalCenter: parent.verticalCenter
                        visible: !leftPill.unmapped
                        textFormat: Text.PlainText
                        text: card.clockGlyph.text
                        font.family: card.clockGlyph.family
                        font.pixelSize: 11
                        color: Theme.ink.primary
                    }
                    Text {
                        id: leftLabel
                        x: leftPill.unmapped ? 6 : clockText.x + clockText.implicitWidth + 4
                        y: leftPill.unmapped ? 2 : 3
                        textFormat: Text.PlainText
                        text: leftPill.unmapped ? "Unmapped" : card.row.reportingTime
                        font.family: Theme.fontFamily
                        font.pixelSize: 11
                        font.weight: leftPill.unmapped ? Font.DemiBold : Font.Normal
                        // The grey itself reads too faintly on its own wash in the dark theme.
                        color: leftPill.unmapped ? ColorHelper.readable(leftPill.unmappedTint, leftPill.color, 4.5,
                                                                        Theme.colors.card)
                                                 : Theme.ink.primary
                    }
                }
                Row {
                    id: actions
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6
                    // The switch at half size. It follows the reloaded row, never its own
                    // press: a press only tells the list.
                    // Its own focus ring: without focus it draws nothing.
                    Rectangle {
                        id: activeSwitch
                        readonly property bool checked: card.row.active
                        objectName: "cardActiveSwitch"
                        visible: card.row.mapped && card.canEdit
                        anchors.verticalCenter: parent.verticalCenter
                        width: 27
                        height: 24
                        radius: 6
                        color: "transparent"
                        border.width: activeSwitch.activeFocus ? 2 : 0
                        border.color: Theme.colors.borderFocus
                        activeFocusOnTab: true
                        Accessible.role: Accessible.CheckBox
                        Accessible.name: "Active"
                        Accessible.checkable: true
                        Accessible.checked: activeSwitch.checked
                        Accessible.onPressAction: card.toggled()
                        Accessible.onToggleAction: card.toggled()
                        Keys.onSpacePressed: card.toggled()
                        Keys.onReturnPressed: card.toggled()
                        Keys.onEnterPressed: card.toggled()
                        Rectangle {
                            id: track
                            anchors.centerIn: parent
                            width: 19
                            height: 7
                            radius: 3.5
                            color: activeSwitch.checked ? Theme.withOpacity(Theme.accent, 0.5)
                                                        : Theme.dark ? Theme.withOpacity("white", 0.3)
                                                                     : Theme.withOpacity("black", 0.38)
                        }
                        Rectangle {
                            x: activeSwitch.checked ? track.x + track.width - 10 : track.x
                            anchors.verticalCenter: parent.verticalCenter
                            width: 10
                            height: 10
                            radius: 5
                            color: activeSwitch.checked ? Theme.accent : Theme.dark ? "#BDBDBD" : "#FAFAFA"
                            border.width: 0.5
                            border.color: Theme.withOpacity("black", 0.2)
                        }
                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: card.toggled()
                        }
                    }
                    // "Add Mapping" on an unmapped test, "Edit Mapping" on a mapped one: never
                    // both, so one place serves either.
                    CompactAction {
                        objectName: card.row.mapped ? "cardEdit" : "cardAdd"
                        visible: card.row.mapped ? card.canEdit : card.canAdd
                        label: card.row.mapped ? "Edit Mapping" : "Add Mapping"
                        glyph: card.row.mapped ? card.editGlyph : card.addGlyph
                        tint: card.row.mapped ? Theme.colors.secondary : Theme.colors.primary
                        onClicked: card.row.mapped ? card.edited() : card.added()
                    }
                    CompactAction {
                        objectName: "cardRemove"
                        visible: card.row.mapped && card.canDelete
                        label: "Remove Mapping"
                        glyph: IconHelper.getLucideIcon("circle-x")
                        tint: Theme.colors.error
                        onClicked: card.removed()
                    }
                }
            }
        }
    }
}
