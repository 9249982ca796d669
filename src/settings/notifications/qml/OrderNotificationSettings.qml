import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit
import Velto.Settings

// The "Order Notifications" section: the event drop-down, then for the chosen event one
// tab per channel with a switch per recipient role, and "Save Changes (n)" while switches
// wait to be saved.
ColumnLayout {
    id: section

    property string labId
    readonly property OrderNotificationSettingsController controller: notifications
    readonly property bool hasEvent: notifications.selectedEvent.length > 0

    // The drop-down's entry of the chosen event, -1 while none is chosen.
    function eventIndex(events: list<var>, value: string): int {
        for (let i = 0; i < events.length; ++i) {
            if (events[i].value === value)
                return i
        }
        return -1
    }

    objectName: "notificationSettings"
    spacing: 0

    OrderNotificationSettingsController {
        id: notifications
        labId: section.labId
    }

    ColumnLayout {
        Layout.fillWidth: true
        Layout.margins: 16
        spacing: 8
        AppText {
            style: Theme.text.titleSmall
            color: Theme.withOpacity(Theme.scheme.onSurface, 0.7)
            text: "Select Notification Event"
        }
        OutlinedDropdown {
            id: eventBox
            objectName: "notificationEvent"
            Layout.fillWidth: true
            Accessible.name: "Select Notification Event"
            model: notifications.events
            textRole: "label"
            valueRole: "value"
            currentIndex: section.eventIndex(notifications.events, notifications.selectedEvent)
            displayText: eventBox.currentIndex < 0 ? "Choose an event" : eventBox.currentText
            onActivated: index => notifications.chooseEvent(notifications.events[index].value)
        }
    }

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        SectionLoading {
            anchors.fill: parent
            visible: notifications.loading
            text: "Loading notification settings..."
        }
        ColumnLayout {
            objectName: "noEventChosen"
            anchors.centerIn: parent
            visible: !notifications.loading && !section.hasEvent
            spacing: 12
            AppIcon {
                Layout.alignment: Qt.AlignHCenter
                glyph: IconHelper.getLucideIcon("bell")
                size: 56
                color: Theme.withOpacity(Theme.scheme.onSurface, 0.2)
            }
            AppText {
                Layout.alignment: Qt.AlignHCenter
                color: Theme.withOpacity(Theme.scheme.onSurface, 0.6)
                text: "Select an event to configure notifications"
            }
        }
        BusyIndicator {
            objectName: "channelsPending"
            anchors.centerIn: parent
            visible: !notifications.loading && section.hasEvent && notifications.channels.length === 0
            running: visible
        }

        ColumnLayout {
            anchors.fill: parent
            spacing: 0
            visible: !notifications.loading && notifications.channels.length > 0

            TabBar {
                id: tabs
                objectName: "channelTabs"
                Layout.fillWidth: true
                background: Item {}
                Repeater {
                    model: notifications.channels
                    TabButton {
                        id: tab
                        required property var modelData
                        objectName: "channelTab:" + tab.modelData.channel
                        width: implicitWidth
                        implicitHeight: 48
                        Accessible.name: tab.modelData.channel
                        contentItem: RowLayout {
                            spacing: 8
                            AppIcon {
                                glyph: IconHelper.lucide(tab.modelData.glyph)
                                size: 18
                                color: tab.checked ? Theme.ink.primary : Theme.withOpacity(Theme.scheme.onSurface, 0.6)
                            }
                            AppText {
                                style: Theme.text.labelLarge
                                font.weight: tab.checked ? Font.DemiBold : Font.Medium
                                color: tab.checked ? Theme.ink.primary : Theme.withOpacity(Theme.scheme.onSurface, 0.6)
                                text: tab.modelData.channel
                            }
                        }
                        background: Item {
                            Rectangle {
                                anchors.fill: parent
                                color: tab.hovered ? Theme.colors.hover : "transparent"
                            }
                            Rectangle {
                                anchors.left: parent.left
                                anchors.right: parent.right
                                anchors.bottom: parent.bottom
                                height: 2
                                visible: tab.checked || tab.visualFocus
                                color: tab.visualFocus ? Theme.colors.borderFocus : Theme.colors.primary
                            }
                        }
                    }
                }
            }
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 1
                color: Theme.colors.divider
            }
            StackLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                currentIndex: tabs.currentIndex
                Repeater {
                    model: notifications.channels
                    ListView {
                        id: rows
                        required property var modelData
                        objectName: "channelRows:" + rows.modelData.channel
                        clip: true
                        spacing: 8
                        topMargin: 16
                        bottomMargin: 16
                        leftMargin: 16
                        rightMargin: 16
                        model: rows.modelData.rows
                        ScrollBar.vertical: ScrollBar {}
                        delegate: NotificationRow {
                            required property var modelData
                            // The tabs' pages are made by repeaters, unbound to this file's context, and reach the
                            // controller's id the unbound way.
                            // qmllint disable unqualified
                            width: rows.width - 32
                            // qmllint enable unqualified
                            row: modelData
                            onToggled: (id, on) => notifications.toggle(id, on)
                        }
                    }
                }
            }
        }
    }

    SaveChangesBar {
        Layout.fillWidth: true
        section: notifications
        counted: true
        bottomRadius: 28
    }
}
