import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit

// The state views side by side, for the screenshots.
ApplicationWindow {
    id: window

    visible: true
    width: 1280
    height: 800
    color: Theme.colors.scaffoldBackground

    component Pane: Rectangle {
        property string caption
        Layout.fillWidth: true
        Layout.fillHeight: true
        color: Theme.colors.scaffoldBackground
        border.width: 1
        border.color: Theme.colors.border
        Text {
            x: 8
            y: 6
            z: 2
            text: parent.caption
            color: Theme.colors.textTertiary
            font.pixelSize: 11
        }
    }

    GridLayout {
        anchors.fill: parent
        columns: 3
        rowSpacing: 0
        columnSpacing: 0

        Pane {
            caption: "EmptyState"
            EmptyState {
                anchors.fill: parent
                glyph: IconHelper.getLucideIcon("clipboard-list")
                title: "No orders yet"
                message: "Orders placed with your lab show up here."
                actionLabel: "Add order"
                action: function() {}
            }
        }
        Pane {
            caption: "ErrorState"
            ErrorState {
                anchors.fill: parent
                title: "Could not load orders"
                error: "SocketException: Connection refused"
            }
        }
        Pane {
            caption: "RefreshOverlay"
            RefreshOverlay {
                anchors.fill: parent
                anchors.margins: 1
                isRefreshing: true
                LabTestListSkeleton {
                    anchors.fill: parent
                    padding: 16
                    count: 3
                }
            }
        }
        Pane {
            caption: "OrderListSkeleton"
            OrderListSkeleton {
                anchors.fill: parent
                topPadding: 16
                count: 3
            }
        }
        Pane {
            caption: "DashboardSkeleton"
            clip: true
            DashboardSkeleton {
                anchors.fill: parent
                interactive: false
            }
        }
        Pane {
            caption: "LabCardSkeleton / AccessDeniedScaffold"
            ColumnLayout {
                anchors.fill: parent
                anchors.margins: 16
                LabCardSkeleton {
                    Layout.fillWidth: true
                }
                AccessDeniedScaffold {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    title: "Access Denied"
                    heading: "Access Denied"
                    message: "You don't have permission to view orders."
                }
            }
        }
    }
}
