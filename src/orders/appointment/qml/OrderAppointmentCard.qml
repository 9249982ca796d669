import QtQuick
import QtQuick.Layouts
import Velto.Kit
import Velto.Orders

// The order page's appointment: the date, the slot's time window, the rescheduling
// history, and the Reschedule (a request through the slot panel) and Remind chips.
//   order, orderData   the shown order (opaque) and, for display, as a map
//   compact, isLight   the page's mobile layout and light theme
//   updated(order)     after a reschedule request, with the returned order
AppCard {
    id: card

    property var order
    property var orderData: ({})
    property bool compact
    property bool isLight: !Theme.dark
    property Item slotPanel

    signal updated(var order)

    objectName: "OrderAppointmentCard"

    OrderAppointmentCardController {
        id: controller
        order: card.order
        onUpdated: order => card.updated(order)
        onCloseSlotPanel: {
            if (card.slotPanel)
                SheetPresenter.close(card.slotPanel)
        }
    }

    // The sheet is made by the widget host, outside this file's context: it reaches its ids the
    // unbound way.
    // qmllint disable unqualified
    Component {
        id: slotComponent
        SlotWidget {
            id: s
            order: card.order
            orderData: card.orderData
            initialDate: controller.initialDate
            slotId: controller.slotId
            Component.onCompleted: card.slotPanel = s
            onClose: SheetPresenter.close(s)
            onChosen: (date, slot) => controller.requestReschedule(date, slot)
        }
    }
    // qmllint enable unqualified

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 12

        SectionHeader {
            Layout.fillWidth: true
            icon: IconHelper.getLucideIcon("calendar-clock")
            title: "Appointment"
            color: Theme.colors.primary
            isLight: card.isLight
            trailing: [
                ActionChip {
                    objectName: "rescheduleChip"
                    visible: controller.showReschedule
                    label: "Reschedule"
                    glyph: IconHelper.getLucideIcon("calendar-clock")
                    color: Theme.colors.primary
                    isLight: card.isLight
                    busy: controller.rescheduling
                    onTapped: cardSheets.present(slotComponent, { heightFactor: 1 }, null)
                },
                ActionChip {
                    objectName: "remindChip"
                    visible: controller.showRemind
                    label: "Remind"
                    glyph: IconHelper.getLucideIcon("bell")
                    color: Theme.colors.accent
                    isLight: card.isLight
                    busy: controller.reminding
                    onTapped: controller.sendReminder()
                }
            ]
        }

        InfoRow {
            objectName: "appointmentDate"
            Layout.fillWidth: true
            color: Theme.colors.primary
            icon: IconHelper.getLucideIcon("calendar")
            label: "Date"
            value: controller.dateText
            compact: card.compact
            isLight: card.isLight
        }
        InfoRow {
            objectName: "appointmentTime"
            Layout.fillWidth: true
            color: Theme.colors.primary
            visible: controller.timeText.length > 0
            icon: IconHelper.getLucideIcon("clock")
            label: "Time"
            value: controller.timeText
            compact: card.compact
            isLight: card.isLight
        }

        OrderCardBadge {
            objectName: "patientBadge"
            Layout.maximumWidth: parent.width
            visible: controller.patientBadge.length > 0
            text: controller.patientBadge
            tone: Theme.colors.info
            glyph: IconHelper.getLucideIcon("user-check")
        }
        OrderCardBadge {
            objectName: "rescheduleBadge"
            Layout.maximumWidth: parent.width
            visible: controller.rescheduleBadge.length > 0
            text: controller.rescheduleBadge
            tone: Theme.colors.warning
            glyph: IconHelper.getLucideIcon("history")
        }
        OrderCardBadge {
            objectName: "reasonBadge"
            Layout.maximumWidth: parent.width
            visible: controller.reasonBadge.length > 0
            text: controller.reasonBadge
            tone: Theme.colors.textSecondary
            glyph: IconHelper.getLucideIcon("info")
        }

        Rectangle {
            objectName: "pendingNotice"
            Layout.fillWidth: true
            visible: controller.pendingNotice
            implicitHeight: notice.implicitHeight + 20
            radius: Theme.radiusMedium
            color: Theme.withOpacity(Theme.colors.warning, card.isLight ? 0.08 : 0.16)
            border.width: 1
            border.color: Theme.withOpacity(Theme.colors.warning, 0.3)
            RowLayout {
                id: notice
                anchors.fill: parent
                anchors.margins: 10
                spacing: 8
                AppIcon {
                    Layout.alignment: Qt.AlignTop
                    glyph: IconHelper.getLucideIcon("hourglass")
                    size: 16
                    color: Theme.ink.warning
                }
                Text {
                    Layout.fillWidth: true
                    text: "A reschedule request is pending confirmation."
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                    font.weight: Font.Medium
                    color: Theme.ink.warning
                    wrapMode: Text.WordWrap
                }
            }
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
