pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Velto.Kit
import Velto.Orders

// The order page's header: the order number, the department, service-type, status, SLA
// and origin chips, the creation line with the prescribing doctor, and the reschedule or
// cancellation reason.
//   order, orderData   the shown order (opaque) and, for display, as a map
//   isDesktop          the larger sizes of the desktop class
//   isLight            lighter tints in the light theme
AppCard {
    id: card

    property var order
    property var orderData: ({})
    property bool isDesktop
    property bool isLight: !Theme.dark

    readonly property var department: controller.department
    readonly property var serviceType: controller.serviceType
    readonly property var status: controller.status
    readonly property var prescriber: controller.prescriber
    readonly property var reason: controller.reason

    objectName: "OrderHeaderWidget"
    Layout.fillWidth: true
    padding: card.isDesktop ? 24 : 16

    OrderHeaderWidgetController {
        id: controller
        order: card.order
        desktop: card.isDesktop
    }

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            spacing: card.isDesktop ? 16 : 12

            Rectangle {
                Layout.alignment: Qt.AlignTop
                implicitWidth: card.isDesktop ? 56 : 40
                implicitHeight: implicitWidth
                radius: card.isDesktop ? 14 : 10
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: Theme.colors.primary }
                    GradientStop { position: 1; color: Theme.colors.accent }
                }
                AppIcon {
                    anchors.centerIn: parent
                    glyph: IconHelper.getLucideIcon("shopping-bag")
                    size: card.isDesktop ? 28 : 20
                    color: "white"
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: card.isDesktop ? 6 : 4

                TextEdit {
                    objectName: "orderTitle"
                    Layout.fillWidth: true
                    text: controller.title
                    readOnly: true
                    selectByMouse: true
                    wrapMode: TextEdit.Wrap
                    font.family: Theme.fontFamily
                    font.pixelSize: card.isDesktop ? 22 : 16
                    font.bold: true
                    color: Theme.colors.textPrimary
                    selectionColor: Theme.withOpacity(Theme.colors.accent, 0.3)
                    selectedTextColor: Theme.colors.textPrimary
                    Accessible.role: Accessible.StaticText
                    Accessible.name: controller.title
                }
                Flow {
                    objectName: "headerChips"
                    Layout.fillWidth: true
                    spacing: 8

                    OrderHeaderChip {
                        objectName: "departmentChip"
                        isDesktop: card.isDesktop
                        label: card.department.label ?? ""
                        tint: card.department.color ?? Theme.colors.info
                        icon: card.department.icon ?? IconHelper.getLucideIcon("building-2")
                    }
                    OrderHeaderChip {
                        objectName: "serviceTypeChip"
                        isDesktop: card.isDesktop
                        label: card.serviceType.label ?? ""
                        tint: card.serviceType.color ?? Theme.colors.primary
                        icon: card.serviceType.icon ?? IconHelper.getLucideIcon("truck")
                    }
                    OrderHeaderChip {
                        id: statusChip
                        objectName: "statusChip"
                        isDesktop: card.isDesktop
                        dot: true
                        label: card.status.label ?? ""
                        tint: card.status.color ?? Theme.colors.textSecondary
                    }
                    // Centred on the row of chips, which are a little taller.
                    Item {
                        implicitWidth: badge.implicitWidth
                        implicitHeight: Math.max(badge.implicitHeight, statusChip.implicitHeight)
                        SLABadge {
                            id: badge
                            anchors.verticalCenter: parent.verticalCenter
                            breached: controller.slaBreached
                        }
                    }
                    Repeater {
                        model: controller.originChips
                        delegate: OrderHeaderChip {
                            required property var modelData
                            objectName: "originChip:" + modelData.field
                            isDesktop: card.isDesktop
                            label: modelData.label
                            tint: modelData.color
                            icon: modelData.icon
                        }
                    }
                }
            }
        }

        Flow {
            Layout.fillWidth: true
            Layout.topMargin: card.isDesktop ? 16 : 12
            spacing: 16

            Row {
                spacing: 6
                AppIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    glyph: IconHelper.getLucideIcon("clock")
                    size: card.isDesktop ? 16 : 14
                    color: Theme.colors.textSecondary
                }
                Text {
                    objectName: "createdText"
                    textFormat: Text.PlainText
                    anchors.verticalCenter: parent.verticalCenter
                    text: controller.createdText
                    font.family: Theme.fontFamily
                    font.pixelSize: card.isDesktop ? 14 : 12
                    color: Theme.colors.textSecondary
                }
            }
            Row {
                visible: (card.prescriber.text ?? "").length > 0
                spacing: 6
                AppIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    glyph: card.prescriber.icon ?? IconHelper.getLucideIcon("user")
                    size: card.isDesktop ? 16 : 14
                    color: Theme.ink.tertiary
                }
                Text {
                    objectName: "prescriberText"
                    textFormat: Text.PlainText
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, card.isDesktop ? 400 : 200)
                    text: card.prescriber.text ?? ""
                    font.family: Theme.fontFamily
                    font.pixelSize: card.isDesktop ? 14 : 12
                    color: Theme.ink.tertiary
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
        }

        Rectangle {
            objectName: "reasonBox"
            visible: (card.reason.text ?? "").length > 0
            Layout.fillWidth: true
            Layout.topMargin: 8
            implicitHeight: reasonRow.implicitHeight + 2 * 10
            radius: Theme.radiusSmall
            color: Theme.withOpacity(Theme.colors.warning, card.isLight ? 0.1 : 0.16)
            border.width: 1
            border.color: Theme.withOpacity(Theme.colors.warning, 0.3)
            RowLayout {
                id: reasonRow
                anchors.fill: parent
                anchors.margins: 10
                spacing: 8
                AppIcon {
                    Layout.alignment: Qt.AlignTop
                    glyph: card.reason.icon ?? IconHelper.getLucideIcon("circle-x")
                    size: 14
                    color: Theme.ink.warning
                }
                Text {
                    objectName: "reasonText"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: card.reason.text ?? ""
                    font.family: Theme.fontFamily
                    font.pixelSize: 12
                    color: Theme.ink.warning
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
            }
        }
    }
}
