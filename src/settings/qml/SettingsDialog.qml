import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Velto.Kit
import Velto.Settings

// The hub's dialog: a band on the primary-to-secondary gradient with the card's glyph,
// title and a close button, and below it one section, made fresh each time the dialog
// opens and discarded when it closes, in the sheet frame (Esc closes it from anywhere in
// it; the section's first control takes the focus once it is there). 900 × 800 px at most,
// 20 px from the window's edges; a click outside, Esc or the close button closes it.
//   hub                           the hub, whose lab record the departments start from
//   show(title, glyph, section)   section: "orderConfiguration", "orderNotifications",
//                                 "appointmentSlots", "payout", "holidays",
//                                 "departments", "panelDoctors", "distanceFees" or
//                                 "cartValueFees"
//   closeWith(result)             closes; true says the section saved part of the lab,
//                                 which the hub then loads again
Popup {
    id: dialog

    property string labId
    property string title
    property int glyph
    property string section
    property LabSettingsScreenController hub

    function closeWith(result: bool) {
        if (result && dialog.hub)
            dialog.hub.reloadLab()
        dialog.close()
    }

    function show(title: string, glyph: int, section: string) {
        dialog.title = title
        dialog.glyph = glyph
        dialog.section = section
        dialog.open()
    }

    objectName: "settingsDialog"
    parent: Overlay.overlay
    // The sections' checkboxes and switches are in the primary colour, their labels in the
    // theme's text colour.
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.accent: Theme.colors.primary
    Material.foreground: Theme.colors.textPrimary
    modal: true
    Overlay.modal: ModalScrim {}
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 0
    width: Math.min(900, (parent ? parent.width : 900) - 40)
    height: Math.min(800, (parent ? parent.height : 800) - 40)
    x: parent ? Math.round((parent.width - dialog.width) / 2) : 0
    y: parent ? Math.round((parent.height - dialog.height) / 2) : 0

    background: Rectangle {
        radius: 28
        color: Theme.dark ? Theme.colors.surface : "white"
    }

    contentItem: SheetFrame { // qmllint disable deferred-property-id
        id: frame
        objectName: "settingsDialogFrame"
        headerVisible: false
        fillBody: true
        margins: 0
        spacing: 0
        acceptEnabled: false
        onCloseRequested: dialog.close()

        pinned: Rectangle {
            id: band
            Layout.fillWidth: true
            implicitHeight: bandRow.implicitHeight + 32
            radius: 28
            gradient: bandGradient

            Gradient {
                id: bandGradient
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Theme.colors.primary }
                GradientStop { position: 1; color: Theme.colors.secondary }
            }
            // Squares the band's lower corners: only the dialog's top corners are round.
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 28
                gradient: bandGradient
            }

            RowLayout {
                id: bandRow
                anchors.fill: parent
                anchors.leftMargin: 24
                anchors.rightMargin: 12
                spacing: 16
                Rectangle {
                    implicitWidth: 44
                    implicitHeight: 44
                    radius: 12
                    color: Qt.rgba(1, 1, 1, 0.2)
                    AppIcon {
                        anchors.centerIn: parent
                        glyph: IconHelper.lucide(dialog.glyph)
                        size: 22
                        color: "white"
                    }
                }
                AppText {
                    objectName: "settingsDialogTitle"
                    Layout.fillWidth: true
                    style: Theme.text.titleLarge
                    color: "white"
                    elide: Text.ElideRight
                    text: dialog.title
                }
                ToolIconButton {
                    objectName: "settingsDialogClose"
                    glyph: IconHelper.getLucideIcon("x")
                    label: "Close"
                    color: "white"
                    onClicked: dialog.close()
                }
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true

            Loader {
                id: body
                objectName: "settingsDialogBody"
                anchors.fill: parent
                active: dialog.opened || dialog.visible
                // The frame has the keyboard (Esc) until the section's first control takes it.
                onLoaded: frame.focusFirstInput()
                sourceComponent: dialog.section === "orderConfiguration" ? orderConfiguration
                               : dialog.section === "orderNotifications" ? orderNotifications
                               : dialog.section === "payout" ? payout
                               : dialog.section === "appointmentSlots" ? appointmentSlots
                               : dialog.section === "holidays" ? holidays
                               : dialog.section === "panelDoctors" ? panelDoctors
                               : dialog.section === "departments"
                                 ? (dialog.hub && dialog.hub.labLoaded ? departments : labPending)
                               : dialog.section === "distanceFees" ? distanceFees
                               : dialog.section === "cartValueFees" ? cartValueFees
                               : null
            }
        }
    }

    Component {
        id: orderConfiguration
        // The sections are made by the body's loader, unbound to this file's context, and reach
        // the dialog's id the unbound way.
        // qmllint disable unqualified
        LabOrderSettings { labId: dialog.labId }
    }
    Component {
        id: orderNotifications
        OrderNotificationSettings { labId: dialog.labId }
    }
    Component {
        id: payout
        LabPayoutConfigSettings { labId: dialog.labId }
    }
    Component {
        id: appointmentSlots
        LabAppointmentSlotSettings { labId: dialog.labId }
    }
    Component {
        id: holidays
        LabHolidaySettings { labId: dialog.labId }
    }
    Component {
        id: departments
        LabDepartmentSettings {
            labId: dialog.labId
            hub: dialog.hub
            onSaved: dialog.closeWith(true)
            // qmllint enable unqualified
        }
    }
    Component {
        id: labPending
        Item {
            objectName: "departmentsWaitForLab"
            BusyIndicator {
                anchors.centerIn: parent
                running: true
            }
        }
    }
    Component {
        id: panelDoctors
        // qmllint disable unqualified
        LabPanelDoctorSettings { labId: dialog.labId }
    }
    Component {
        id: distanceFees
        LabDistanceFeeSettings { labId: dialog.labId }
    }
    Component {
        id: cartValueFees
        LabCartValueFeeSettings { labId: dialog.labId }
        // qmllint enable unqualified
    }
}
