import QtQuick
import QtQuick.Layouts
import Velto.Kit
import Velto.Orders

// The order page's field agent: the phlebotomist or field technician with Call,
// Reassign, Profile and Track (Live while this device reports its position). Without an
// agent it takes no space at all.
//   order, orderData   the shown order (opaque) and, for display, as a map
//   compact, isLight   the page's mobile layout and light theme
//   trackerRunning     this device's location tracking runs
//   currentUserId      the signed-in user (the agent themself sees Track)
//   updated(order)     after a reassignment, with the returned order
AppCard {
    id: card

    property var order
    property var orderData: ({})
    property bool compact
    property bool isLight: !Theme.dark
    property bool trackerRunning
    property string currentUserId
    readonly property color tone: controller.live ? Theme.colors.success : Theme.colors.primary

    signal updated(var order)

    objectName: "OrderAgentCard"
    visible: controller.hasAgent
    implicitHeight: controller.hasAgent ? implicitContentHeight + topPadding + bottomPadding : 0

    background: Item {
        Rectangle {
            anchors.fill: parent
            anchors.topMargin: 1
            anchors.bottomMargin: -2
            radius: 20
            color: Theme.withOpacity(Theme.colors.shadow, card.isLight ? 0.08 : 0.4)
        }
        Rectangle {
            objectName: "agentFrame"
            anchors.fill: parent
            radius: 20
            color: Theme.colors.surface
            border.width: 1
            border.color: controller.live ? Theme.withOpacity(Theme.colors.success, 0.3)
                                          : Theme.withOpacity(Theme.colors.border, card.isLight ? 0.6 : 0.35)
        }
    }

    OrderAgentCardController {
        id: controller
        order: card.order
        userId: card.currentUserId
        trackerRunning: card.trackerRunning
        onUpdated: order => card.updated(order)
    }

    // The selector's choice goes on to the confirmation and the request.
    // The sheets are made by the widget host, outside this file's context: they reach its ids
    // the unbound way.
    // qmllint disable unqualified
    Component {
        id: phlebotomistSelector
        PhlebotomistSelector {
            id: s
            order: card.order
            orderData: card.orderData
            onClose: SheetPresenter.close(s)
            onChosen: (agentId, agentName) => {
                SheetPresenter.close(s)
                controller.reassignTo(agentId, agentName)
            }
        }
    }
    Component {
        id: technicianSelector
        TechnicianSelector {
            id: s
            order: card.order
            orderData: card.orderData
            onClose: SheetPresenter.close(s)
            onChosen: (agentId, agentName) => {
                SheetPresenter.close(s)
                controller.reassignTo(agentId, agentName)
            }
        }
    }
    // qmllint enable unqualified

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 12

        // The chips stand right of the title while both fit on one line, else below it.
        GridLayout {
            id: header
            readonly property bool oneLine: card.availableWidth >= titleRow.implicitWidth + chips.lineWidth + 12
            Layout.fillWidth: true
            columns: header.oneLine ? 3 : 1
            columnSpacing: 12
            rowSpacing: 10
            RowLayout {
                id: titleRow
                spacing: 12
                Item {
                    Layout.alignment: Qt.AlignTop
                    implicitWidth: 40
                    implicitHeight: 40
                    TintedIconDisc {
                        anchors.fill: parent
                        radius: 12
                        tint: card.tone
                        tintOpacity: card.isLight ? 0.1 : 0.18
                        glyph: IconHelper.getLucideIcon(controller.phlebotomist ? "user-round" : "user-cog")
                        iconSize: 20
                    }
                    Rectangle {
                        objectName: "liveDot"
                        visible: controller.live
                        x: parent.width - width + 2
                        y: parent.height - height + 2
                        width: 12
                        height: 12
                        radius: 6
                        color: Theme.colors.success
                        border.width: 2
                        border.color: Theme.colors.surface
                    }
                }
                Text {
                    objectName: "agentTitle"
                    textFormat: Text.PlainText
                    Layout.alignment: Qt.AlignVCenter
                    Layout.minimumWidth: implicitWidth
                    text: controller.title
                    font.family: Theme.fontFamily
                    font.pixelSize: 16
                    font.weight: Font.DemiBold
                    color: Theme.colors.textPrimary
                }
            }
            Item { visible: header.oneLine; Layout.fillWidth: true }
            OrderCardChipRow {
                id: chips
                objectName: "agentChips"
                Layout.alignment: Qt.AlignVCenter
                ActionChip {
                    objectName: "callChip"
                    visible: controller.showCall
                    label: "Call"
                    glyph: IconHelper.getLucideIcon("phone")
                    color: Theme.colors.accent
                    isLight: card.isLight
                    busy: controller.calling
                    onTapped: controller.call()
                }
                ActionChip {
                    objectName: "reassignChip"
                    visible: controller.showReassign
                    label: "Reassign"
                    glyph: IconHelper.getLucideIcon("user-cog")
                    color: Theme.colors.warning
                    isLight: card.isLight
                    busy: controller.reassigning
                    onTapped: cardSheets.present(
                                   controller.selector === "PhlebotomistSelector" ? phlebotomistSelector
                                                                                  : technicianSelector,
                                   { heightFactor: 1 }, null)
                }
                ActionChip {
                    objectName: "profileChip"
                    visible: controller.showProfile
                    label: "Profile"
                    glyph: IconHelper.getLucideIcon("badge-check")
                    color: Theme.colors.textSecondary
                    isLight: card.isLight
                    onTapped: controller.viewProfile()
                }
                ActionChip {
                    objectName: "trackChip"
                    visible: controller.showTrack
                    label: controller.trackLabel
                    glyph: IconHelper.getLucideIcon("navigation")
                    color: card.tone
                    isLight: card.isLight
                    onTapped: controller.track()
                }
            }
        }

        InfoRow {
            objectName: "agentName"
            Layout.fillWidth: true
            icon: IconHelper.getLucideIcon("user")
            label: "Name"
            value: controller.agentName
            color: card.tone
            compact: card.compact
            isLight: card.isLight
        }
        InfoRow {
            objectName: "agentPhone"
            Layout.fillWidth: true
            visible: controller.agentPhone.length > 0
            icon: IconHelper.getLucideIcon("phone")
            label: "Phone"
            value: controller.agentPhone
            color: card.tone
            compact: card.compact
            isLight: card.isLight
        }
        OrderCardBadge {
            objectName: "equipmentBadge"
            Layout.maximumWidth: parent.width
            visible: controller.equipmentText.length > 0
            text: controller.equipmentText
            tone: Theme.colors.warning
            glyph: IconHelper.getLucideIcon("stethoscope")
            lines: 2
        }
    }

    // Sheets by the window's width, as tall as the window allows; a child of the card
    // itself, not of its content, which sizes itself by its one child.
    SheetLayer {
        id: cardSheets
        parent: card
        availableWidth: cardSheets.Window.width
    }
}
