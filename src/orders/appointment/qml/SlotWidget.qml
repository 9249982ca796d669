pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Velto.Kit
import Velto.Orders

// The slot panel: the dates the backend offers as chips, and the selected date's shifts
// with their slots. A press on an available slot is reported at once; the caller confirms
// and closes (the panel never closes itself).
//   order, orderData   the order (opaque) and, for display, as a map (its lab and id)
//   initialDate        "yyyy-MM-dd" or "": the date shown first (else the first offered)
//   slotId             the order's current slot, marked on its date
//   chosen(date, slot) a press on an available slot (slot: an opaque slot value)
//   close()            the close button
Item {
    id: panel

    property var order
    property var orderData: ({})
    property var payload
    property string initialDate: panel.orderData.appointmentDate || ""
    property string slotId: panel.orderData.slot ? panel.orderData.slot.id || "" : ""
    readonly property bool wide: panel.Window.width > 600
    readonly property int margin: panel.wide ? 24 : 16

    signal chosen(string date, var slot)
    signal close()

    objectName: "SlotWidget"
    implicitWidth: 640
    implicitHeight: panel.wide ? 600 : 500

    SlotWidgetController {
        id: controller
        labId: panel.orderData.labId || ""
        orderId: panel.orderData.id || ""
        initialDate: panel.initialDate
        slotId: panel.slotId
        onChosen: (date, slot) => panel.chosen(date, slot)
    }

    // A thin spinner over "Loading...".
    component LoadingView: ColumnLayout {
        spacing: 12
        BusyIndicator {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 36
            implicitHeight: 36
            running: parent.visible
            Material.accent: Theme.colors.accent
        }
        Text {
            Layout.alignment: Qt.AlignHCenter
            text: "Loading..."
            font.family: Theme.fontFamily
            font.pixelSize: 14
            color: Theme.colors.textSecondary
        }
    }

    // The header band's gradient runs under the rounded top corners; the body covers
    // its lower edge, so only the top corners are round.
    Rectangle {
        id: band
        width: panel.width
        height: header.implicitHeight + 2 * 16 + 20
        radius: 20
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Theme.colors.primary }
            GradientStop { position: 1; color: Theme.colors.accent }
        }
        RowLayout {
            id: header
            x: panel.margin
            y: 16
            width: panel.width - 2 * panel.margin
            spacing: 12
            TintedIconDisc {
                implicitWidth: 36
                implicitHeight: 36
                radius: 10
                tint: "white"
                tintOpacity: 0.2
                glyph: IconHelper.getLucideIcon("calendar-clock")
                iconSize: 20
            }
            Text {
                Layout.fillWidth: true
                text: "Select Appointment Slot"
                font.family: Theme.fontFamily
                font.pixelSize: 18
                font.weight: Font.DemiBold
                color: "white"
                elide: Text.ElideRight
            }
            ToolIconButton {
                objectName: "slotClose"
                glyph: IconHelper.getLucideIcon("x")
                label: "Close"
                color: "white"
                onClicked: panel.close()
            }
        }
    }

    // Rounded below too, so that it fits a dialog's corners as well as a sheet's edge.
    Rectangle {
        id: body
        y: band.height - 20
        width: panel.width
        height: panel.height - body.y
        radius: 20
        color: Theme.colors.surface
        border.width: 1
        border.color: Theme.colors.border

        Rectangle {
            x: 1
            width: parent.width - 2
            height: 20
            color: Theme.colors.surface
        }

        LoadingView {
            objectName: "datesLoading"
            anchors.centerIn: parent
            visible: controller.loadingDates
        }

        ColumnLayout {
            anchors.fill: parent
            anchors.topMargin: 16
            anchors.bottomMargin: 1
            visible: !controller.loadingDates
            spacing: 12

            RowLayout {
                Layout.leftMargin: panel.margin
                Layout.rightMargin: panel.margin
                spacing: 8
                AppIcon {
                    glyph: IconHelper.getLucideIcon("calendar")
                    size: 16
                    color: Theme.ink.primary
                }
                Text {
                    text: "Select Date"
                    font.family: Theme.fontFamily
                    font.pixelSize: 15
                    font.weight: Font.DemiBold
                    color: Theme.colors.textPrimary
                }
            }

            ListView {
                objectName: "dateChips"
                Layout.fillWidth: true
                Layout.preferredHeight: 48
                orientation: ListView.Horizontal
                leftMargin: panel.margin
                rightMargin: panel.margin
                spacing: 8
                clip: true
                model: controller.dates
                delegate: AbstractButton {
                    id: chip
                    required property var modelData
                    objectName: "date:" + chip.modelData.value
                    height: 40
                    y: 1
                    leftPadding: 16
                    rightPadding: 16
                    text: chip.modelData.label
                    Accessible.name: chip.modelData.label
                    focusPolicy: Qt.StrongFocus
                    hoverEnabled: true
                    contentItem: Text {
                        textFormat: Text.PlainText
                        text: chip.text
                        font.family: Theme.fontFamily
                        font.pixelSize: 13
                        font.weight: chip.modelData.selected ? Font.Bold : Font.Medium
                        color: chip.modelData.selected ? "white" : Theme.colors.textPrimary
                        verticalAlignment: Text.AlignVCenter
                    }
                    // The selected chip casts a soft shadow below its gradient.
                    background: Item {
                        Rectangle {
                            visible: chip.modelData.selected
                            anchors.fill: parent
                            anchors.topMargin: 2
                            anchors.bottomMargin: -3
                            radius: Theme.radiusMedium
                            color: Theme.withOpacity(Theme.colors.primary, 0.25)
                        }
                        Rectangle {
                            anchors.fill: parent
                            radius: Theme.radiusMedium
                            border.width: chip.modelData.selected || chip.visualFocus ? 2 : 1
                            border.color: chip.modelData.selected ? Theme.colors.primary
                                        : chip.visualFocus ? Theme.colors.borderFocus : Theme.colors.border
                            color: chip.hovered && !chip.modelData.selected ? Theme.colors.hover : Theme.colors.surface
                            gradient: chip.modelData.selected ? selectedGradient : null
                        }
                    }
                    Gradient {
                        id: selectedGradient
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: Theme.colors.primary }
                        GradientStop { position: 1; color: Theme.colors.accent }
                    }
                    onClicked: controller.selectDate(chip.modelData.value)
                    Keys.onReturnPressed: chip.clicked()
                    Keys.onEnterPressed: chip.clicked()
                    HoverHandler { cursorShape: Qt.PointingHandCursor }
                }
            }

            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                LoadingView {
                    objectName: "slotsLoading"
                    anchors.centerIn: parent
                    visible: controller.loadingSlots
                }

                ColumnLayout {
                    objectName: "noSlots"
                    anchors.centerIn: parent
                    width: parent.width - 2 * panel.margin
                    visible: !controller.loadingSlots && controller.shifts.length === 0
                    spacing: 8
                    TintedIconDisc {
                        Layout.alignment: Qt.AlignHCenter
                        implicitWidth: 64
                        implicitHeight: 64
                        tint: Theme.colors.warning
                        tintOpacity: 0.12
                        glyph: IconHelper.getLucideIcon("calendar")
                        iconSize: 28
                    }
                    Text {
                        Layout.fillWidth: true
                        Layout.topMargin: 8
                        text: "No slots available"
                        font.family: Theme.fontFamily
                        font.pixelSize: 16
                        font.weight: Font.DemiBold
                        color: Theme.colors.textPrimary
                        horizontalAlignment: Text.AlignHCenter
                    }
                    Text {
                        Layout.fillWidth: true
                        text: "Please select another date"
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                        color: Theme.colors.textSecondary
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                    }
                }

                Flickable {
                    objectName: "slotList"
                    anchors.fill: parent
                    visible: !controller.loadingSlots && controller.shifts.length > 0
                    clip: true
                    contentWidth: width
                    contentHeight: shiftColumn.implicitHeight + 16
                    boundsBehavior: Flickable.StopAtBounds
                    ScrollBar.vertical: ScrollBar {}

                    ColumnLayout {
                        id: shiftColumn
                        x: panel.margin
                        width: parent.width - 2 * panel.margin
                        spacing: 16

                        Repeater {
                            model: controller.shifts
                            delegate: ColumnLayout {
                                id: shift
                                required property var modelData
                                required property int index
                                readonly property int columns: panel.wide ? 4 : 2
                                readonly property real cellWidth: (shift.width - (shift.columns - 1) * 8) / shift.columns
                                Layout.fillWidth: true
                                spacing: 8
                                RowLayout {
                                    spacing: 6
                                    AppIcon {
                                        glyph: IconHelper.getLucideIcon("clock")
                                        size: 14
                                        color: Theme.colors.textSecondary
                                    }
                                    Text {
                                        objectName: "shiftName"
                                        textFormat: Text.PlainText
                                        text: shift.modelData.shift
                                        font.family: Theme.fontFamily
                                        font.pixelSize: 14
                                        font.weight: Font.DemiBold
                                        color: Theme.colors.textPrimary
                                    }
                                }
                                Grid {
                                    Layout.fillWidth: true
                                    columns: shift.columns
                                    spacing: 8
                                    Repeater {
                                        model: shift.modelData.slots
                                        delegate: SlotCell {
                                            required property var modelData
                                            required property int index
                                            objectName: "slot:" + modelData.id
                                            width: shift.cellWidth
                                            height: shift.cellWidth / 2.2
                                            text: modelData.text
                                            fee: modelData.fee
                                            chosen: modelData.chosen
                                            enabled: modelData.available
                                            onClicked: controller.pressSlot(shift.index, index)
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
