import QtQuick
import QtQuick.Controls
import Velto.Shell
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

    // A small pill in a colour: the text in it on a faint tint of it.
    component StatusChip: Rectangle {
        id: statusChip
        required property string text
        required property color tint
        // 8 below 400 px of window width, else 9.
        property int size: statusChip.Window.width > 0 && statusChip.Window.width < 400 ? 8 : 9
        implicitWidth: chipText.implicitWidth + 12
        implicitHeight: chipText.implicitHeight + 4
        radius: 8
        color: Theme.withOpacity(statusChip.tint, 0.12)
        Text {
            id: chipText
            anchors.centerIn: parent
            textFormat: Text.PlainText
            text: statusChip.text
            font.family: Theme.fontFamily
            font.pixelSize: statusChip.size
            font.weight: Font.DemiBold
            color: statusChip.tint
        }
    }

    // A compact icon button on a tint of its colour; the label is its tooltip.
    component CompactAction: AbstractButton {
        id: action
        required property string label
        required property iconGlyph glyph
        required property color tint
        implicitWidth: 30
        implicitHeight: 30
        focusPolicy: Qt.StrongFocus
        Accessible.name: action.label
        ToolTip.visible: action.hovered
        ToolTip.text: action.label
        HoverHandler { cursorShape: Qt.PointingHandCursor }
        background: Rectangle {
            radius: 8
            color: Theme.withOpacity(action.tint, action.hovered ? 0.2 : 0.1)
            border.width: action.visualFocus ? 2 : 0
            border.color: Theme.colors.borderFocus
        }
        contentItem: AppIcon {
            glyph: action.glyph
            size: 14
            color: action.tint
        }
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
                        color: Theme.colors.primary
                    }
                }
                Column {
                    id: titles
                    anchors.left: iconTile.right
                    anchors.leftMargin: 12
                    anchors.right: prices.left
                    anchors.rightMargin: 8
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
                    Flow {
                        width: titles.width
                        spacing: 4
                        Repeater {
                            model: card.row.chips
                            delegate: StatusChip {
                                required property labTestChip modelData
                                objectName: "cardChip"
                                text: modelData.text
                                tint: modelData.color
                            }
                        }
                    }
                }
                Column {
                    id: prices
                    anchors.right: parent.right
                    visible: card.row.priceText.length > 0
                    width: visible ? implicitWidth : 0
                    spacing: 2
                    Text {
                        objectName: "cardPrice"
                        anchors.right: parent.right
                        textFormat: Text.PlainText
                        text: card.row.priceText
                        font.family: Theme.fontFamily
                        font.pixelSize: 15
                        font.weight: Font.Bold
                        color: Theme.colors.primary
                    }
                    Text {
                        objectName: "cardOptions"
                        anchors.right: parent.right
                        visible: card.row.optionsText.length > 0
                        textFormat: Text.PlainText
                        text: card.row.optionsText
                        font.family: Theme.fontFamily
                        font.pixelSize: 10
                        color: Theme.colors.textSecondary
                    }
                }
            }

            // The aliases.
            Rectangle {
                visible: card.row.aliasesText.length > 0
                width: Math.min(content.width, aliasRow.implicitWidth + 16)
                height: aliasRow.implicitHeight + 6
                radius: 10
                color: "transparent"
                border.width: 1
                border.color: Theme.withOpacity(Theme.colors.primary, 0.3)
                Row {
                    id: aliasRow
                    x: 8
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4
                    AppIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        glyph: IconHelper.getLucideIcon("tag")
                        size: 11
                        color: Theme.colors.primary
                    }
                    Text {
                        objectName: "cardAliases"
                        width: Math.min(implicitWidth, content.width - 40)
                        textFormat: Text.PlainText
                        text: card.row.aliasesText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        font.family: Theme.fontFamily
                        font.pixelSize: 11
                        color: Theme.colors.primary
                    }
                }
            }

            // The prices per service type.
            Flow {
                visible: card.row.serviceChips.length > 0
                width: content.width
                spacing: 6
                Repeater {
                    model: card.row.serviceChips
                    delegate: Rectangle {
                        id: serviceChip
                        required property labTestServiceChip modelData
                        objectName: "cardService:" + serviceChip.modelData.code
                        width: serviceRow.implicitWidth + 12
                        height: serviceRow.implicitHeight + 8
                        radius: 8
                        color: Theme.withOpacity(serviceChip.modelData.color, 0.12)
                        Row {
                            id: serviceRow
                            anchors.centerIn: parent
                            spacing: 6
                            AppIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                glyph: serviceChip.modelData.glyph
                                size: 12
                                color: serviceChip.modelData.color
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                textFormat: Text.PlainText
                                text: serviceChip.modelData.title
                                font.family: Theme.fontFamily
                                font.pixelSize: 11
                                font.weight: Font.Medium
                                color: serviceChip.modelData.color
                            }
                            Rectangle {
                                anchors.verticalCenter: parent.verticalCenter
                                width: priceTag.implicitWidth + 10
                                height: priceTag.implicitHeight + 2
                                radius: 6
                                color: serviceChip.modelData.color
                                Text {
                                    id: priceTag
                                    objectName: "cardServicePrice"
                                    anchors.centerIn: parent
                                    textFormat: Text.PlainText
                                    text: serviceChip.modelData.price
                                    font.family: Theme.fontFamily
                                    font.pixelSize: 10
                                    font.weight: Font.Bold
                                    color: "white"
                                }
                            }
                        }
                    }
                }
            }

            // Reporting time or "Unmapped", and the actions.
            Item {
                width: content.width
                height: Math.max(actions.implicitHeight, leftChip.implicitHeight)
                Row {
                    id: leftChip
                    anchors.verticalCenter: parent.verticalCenter
                    Rectangle {
                        objectName: "cardReportingTime"
                        visible: card.row.reportingTime.length > 0
                        width: timeRow.implicitWidth + 12
                        height: timeRow.implicitHeight + 6
                        radius: 8
                        color: Theme.withOpacity(Theme.colors.primary, 0.1)
                        Row {
                            id: timeRow
                            anchors.centerIn: parent
                            spacing: 4
                            AppIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                glyph: IconHelper.getLucideIcon("clock")
                                size: 11
                                color: Theme.colors.primary
                            }
                            Text {
                                textFormat: Text.PlainText
                                text: card.row.reportingTime
                                font.family: Theme.fontFamily
                                font.pixelSize: 11
                                color: Theme.colors.primary
                            }
                        }
                    }
                    StatusChip {
                        objectName: "cardUnmapped"
                        visible: !card.row.mapped
                        text: "Unmapped"
                        tint: "#9E9E9E"
                        size: 11
                    }
                }
                Row {
                    id: actions
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6
                    // The switch at half size, in the room a half-size one takes.
                    Item {
                        visible: card.row.mapped && card.canEdit
                        anchors.verticalCenter: parent.verticalCenter
                        width: activeSwitch.implicitWidth * 0.5
                        height: activeSwitch.implicitHeight * 0.5
                        Switch {
                            id: activeSwitch
                            objectName: "cardActiveSwitch"
                            anchors.centerIn: parent
                            scale: 0.5
                            // It follows the reloaded row, never its own press.
                            checkable: false
                            checked: card.row.active
                            Accessible.name: "Active"
                            onClicked: card.toggled()
                        }
                    }
                    CompactAction {
                        objectName: "cardAdd"
                        visible: !card.row.mapped && card.canAdd
                        label: "Add Mapping"
                        glyph: IconHelper.getLucideIcon("plus")
                        tint: Theme.colors.primary
                        onClicked: card.added()
                    }
                    CompactAction {
                        objectName: "cardEdit"
                        visible: card.row.mapped && card.canEdit
                        label: "Edit Mapping"
                        glyph: IconHelper.getLucideIcon("notebook-pen")
                        tint: Theme.colors.secondary
                        onClicked: card.edited()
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
