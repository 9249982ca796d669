import QtQuick
import QtQuick.Layouts
import Velto.Kit
import Velto.Orders

// The cards of the order page in one column (mobile), two (tablet) or three in the ratio
// 3 : 3 : 2 (desktop); 16 px apart, aligned at their tops.
Item {
    id: grid

    required property SingleOrderScreenController controller
    property string layout: "desktop"
    property bool isLight
    property bool compact
    readonly property var order: grid.controller.order
    readonly property var orderData: grid.controller.orderData
    readonly property bool hasAddress: grid.controller.hasAddress

    objectName: "orderGrid:" + grid.layout
    implicitHeight: loader.implicitHeight

    function updated(order: var) { grid.controller.onUpdated(order) }

    Loader {
        id: loader
        width: grid.width
        sourceComponent: grid.layout === "mobile" ? mobile : grid.layout === "tablet" ? tablet : desktop
    }

    // The cards and the three layouts are made unbound to this file's context (inline
    // components have a scope of their own; the loader makes the layouts): they reach the
    // grid the unbound way.
    // qmllint disable unqualified
    // Every card takes its column's width, whatever its content would like.
    component Tests: OrderTestsCard {
        Layout.fillWidth: true
        order: grid.order; orderData: grid.orderData; isLight: grid.isLight
    }
    component Patient: OrderPatientCard {
        Layout.fillWidth: true
        order: grid.order; orderData: grid.orderData; compact: grid.compact; isLight: grid.isLight
    }
    component Address: OrderAddressCard {
        Layout.fillWidth: true
        order: grid.order; orderData: grid.orderData; isLight: grid.isLight
    }
    component Payment: OrderPaymentBreakdownCard {
        Layout.fillWidth: true
        order: grid.order; orderData: grid.orderData; isLight: grid.isLight
        onUpdated: order => grid.updated(order)
    }
    component Appointment: OrderAppointmentCard {
        Layout.fillWidth: true
        order: grid.order; orderData: grid.orderData; compact: grid.compact; isLight: grid.isLight
        onUpdated: order => grid.updated(order)
    }
    component Agent: OrderAgentCard {
        Layout.fillWidth: true
        order: grid.order; orderData: grid.orderData; compact: grid.compact; isLight: grid.isLight
        currentUserId: grid.controller.userId
        trackerRunning: LocationTrackerNotifier.running
        onUpdated: order => grid.updated(order)
    }
    component Reports: LabOrderReportsCard {
        Layout.fillWidth: true
        order: grid.order; orderData: grid.orderData
        onUpdated: order => grid.updated(order)
    }

    Component {
        id: mobile
        ColumnLayout {
            objectName: "mobileLayout"
            spacing: 16
            Payment {}
            Tests {}
            Patient {}
            Appointment {}
            Agent {}
            Address { visible: grid.hasAddress }
            Reports {}
        }
    }

    Component {
        id: tablet
        ColumnLayout {
            objectName: "tabletLayout"
            spacing: 16
            RowLayout {
                Layout.fillWidth: true
                spacing: 16
                ColumnLayout {
                    Layout.alignment: Qt.AlignTop
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    spacing: 16
                    Tests {}
                    Patient {}
                }
                ColumnLayout {
                    Layout.alignment: Qt.AlignTop
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    spacing: 16
                    Appointment {}
                    Payment {}
                }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 16
                Item {
                    objectName: "tabletAddressCell"
                    Layout.alignment: Qt.AlignTop
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    implicitHeight: address.visible ? address.implicitHeight : 0
                    Address { id: address; width: parent.width; visible: grid.hasAddress }
                }
                Agent {
                    Layout.alignment: Qt.AlignTop
                    Layout.preferredWidth: 1
                }
            }
            Reports {}
        }
    }

    Component {
        id: desktop
        RowLayout {
            objectName: "desktopLayout"
            spacing: 16
            ColumnLayout {
                objectName: "desktopColumn1"
                Layout.alignment: Qt.AlignTop
                Layout.fillWidth: true
                Layout.preferredWidth: 3
                spacing: 16
                Tests {}
                Patient {}
                Address { visible: grid.hasAddress }
            }
            ColumnLayout {
                objectName: "desktopColumn2"
                Layout.alignment: Qt.AlignTop
                Layout.fillWidth: true
                Layout.preferredWidth: 3
                spacing: 16
                Appointment {}
                Agent {}
                Reports {}
            }
            ColumnLayout {
                objectName: "desktopColumn3"
                Layout.alignment: Qt.AlignTop
                Layout.fillWidth: true
                Layout.preferredWidth: 2
                spacing: 16
                Payment {}
            }
        }
    }
    // qmllint enable unqualified
}
