import QtQuick
import QtQuick.Layouts
import Velto.Shell
import Velto.Orders

// One row of the order list: the order's number, status, patient and tests, and its SLA
// badge when its terms are broken. A press opens the order.
//   order       the row as a map (LabOrderListModel's `row`)
//   isDesktop   the list's window is wide
//   opened()    a press on the card
//   updated(order)  an order that an action on the row returned
AppCard {
    id: card

    property var order: ({})
    property bool isDesktop: false

    signal opened()
    signal updated(var order)

    objectName: "orderCard:" + (card.order.id || "")
    padding: 14
    Accessible.role: Accessible.Button
    Accessible.name: "Order " + (card.order.id || "")

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 6

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacingSmall
            AppIcon { glyph: IconHelper.getLucideIcon("package"); size: 16; color: Theme.colors.primary }
            AppText {
                Layout.fillWidth: true
                style: Theme.text.titleSmall
                text: "#" + (card.order.id || "")
                elide: Text.ElideRight
            }
            SLABadge {
                visible: card.order.slaBreached === true
                breached: true
            }
            Rectangle {
                implicitWidth: status.implicitWidth + 16
                implicitHeight: status.implicitHeight + 6
                radius: 10
                color: Theme.withOpacity(Theme.colors.primary, 0.1)
                Text {
                    id: status
                    anchors.centerIn: parent
                    text: card.order.statusLabel || ""
                    font.family: Theme.fontFamily
                    font.pixelSize: 11
                    font.weight: Font.DemiBold
                    color: Theme.colors.primary
                }
            }
        }
        AppText {
            Layout.fillWidth: true
            text: (card.order.patientName || "") + "  ·  " + ((card.order.serviceType || {}).label || "")
            elide: Text.ElideRight
        }
        AppText {
            Layout.fillWidth: true
            style: Theme.text.bodySmall
            color: Theme.colors.textSecondary
            text: (card.order.items || []).join(", ")
            elide: Text.ElideRight
        }
    }

    TapHandler { onTapped: card.opened() }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
