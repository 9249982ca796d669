// The sheets below are made by the widget host, outside this file's context, and reach
// its ids the unbound way.
// qmllint disable unqualified
import QtQuick
import QtQuick.Layouts
import Velto.Shell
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
                WidgetHelper.closePresented(card.slotPanel)
        }
    }

    Component {
        id: slotComponent
        SlotWidget {
            id: s
            order: card.order
            orderData: card.orderData
            initialDate: controller.initialDate
            slotId: controller.slotId
            Component.onCompleted: card.slotPanel = s
            onClose: WidgetHelper.closePresented(s)
            onChosen: (date, slot) => controller.requestReschedule(date, slot)
        }
    }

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
                spacing: 10
                Rectangle {
                    implicitWidth: 32
                    implicitHeight: 32
                    radius: Theme.radiusSmall
                    color: Theme.withOpacity(Theme.colors.primary, card.isLight ? 0.1 : 0.18)
                    AppIcon {
                        anchors.centerIn: parent
                        glyph: IconHelper.getLucideIcon("calendar-clock")
                        size: 18
                        color: Theme.colors.primary
                    }
                }
                Text {
                    objectName: "appointmentTitle"
                    Layout.minimumWidth: implicitWidth
                    text: "Appointment"
                    font.family: Theme.fontFamily
                    font.pixelSize: 16
                    font.weight: Font.DemiBold
                    color: Theme.colors.textPrimary
                    elide: Text.ElideRight
                }
            }
            Item { visible: header.oneLine; Layout.fillWidth: true }
            OrderCardChipRow {
                id: chips
                Layout.alignment: Qt.AlignVCenter
                OrderCardChip {
                    objectName: "rescheduleChip"
                    visible: controller.showReschedule
                    text: "Reschedule"
                    glyph: IconHelper.getLucideIcon("calendar-clock")
                    tone: Theme.colors.primary
                    isLight: card.isLight
                    busy: controller.rescheduling
                    onClicked: WidgetHelper.showBottomSheetOrDialog(slotComponent)
                }
                OrderCardChip {
                    objectName: "remindChip"
                    visible: controller.showRemind
                    text: "Remind"
                    glyph: IconHelper.getLucideIcon("bell")
                    tone: Theme.colors.accent
                    isLight: card.isLight
                    busy: controller.reminding
                    onClicked: controller.sendReminder()
                }
            }
        }

        OrderCardInfoRow {
            objectName: "appointmentDate"
            Layout.fillWidth: true
            glyph: IconHelper.getLucideIcon("calendar")
            label: "Date"
            value: controller.dateText
            compact: card.compact
            isLight: card.isLight
        }
        OrderCardInfoRow {
            objectName: "appointmentTime"
            Layout.fillWidth: true
            visible: controller.timeText.length > 0
            glyph: IconHelper.getLucideIcon("clock")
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
                    color: Theme.colors.warning
                }
                Text {
                    Layout.fillWidth: true
                    text: "A reschedule request is pending confirmation."
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                    font.weight: Font.Medium
                    color: Theme.colors.warning
                    wrapMode: Text.WordWrap
                }
            }
        }
    }
}
