import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit
import Velto.Settings

// The "Appointment Slots" section: one collapsible card per shift with its slot cards,
// and "Save Changes (n)" while slots wait to be saved.
ColumnLayout {
    id: section

    property string labId
    readonly property LabAppointmentSlotSettingsController controller: slots

    objectName: "slotSettings"
    spacing: 0

    LabAppointmentSlotSettingsController {
        id: slots
        labId: section.labId
    }

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        SectionLoading {
            anchors.fill: parent
            visible: slots.loading
            text: "Loading slots..."
        }

        Flickable {
            id: scroller
            anchors.fill: parent
            visible: !slots.loading
            contentHeight: list.implicitHeight + 32
            clip: true
            ScrollBar.vertical: ScrollBar {}

            Column {
                id: list
                x: 16
                y: 16
                width: scroller.width - 32
                spacing: 12
                Repeater {
                    model: slots.shifts
                    ShiftCard {
                        required property var modelData
                        // The shift cards are made by the repeater, unbound to this file's context, and reach
                        // the controller's id the unbound way.
                        // qmllint disable unqualified
                        width: list.width
                        shift: modelData
                        controller: slots
                        // qmllint enable unqualified
                    }
                }
            }
        }
    }

    SaveChangesBar {
        Layout.fillWidth: true
        section: slots
        counted: true
        bottomRadius: 28
    }
}
