import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Velto.Kit
import Velto.Settings

// The "Payout Config" section: a band with the refresh button and the verification
// chip, then the destination as saved, or the bank/UPI form while there is none or the
// user edits it. The delete asks first.
ColumnLayout {
    id: section

    property string labId
    readonly property LabPayoutConfigSettingsController controller: payout

    // The status colour tints the chip and the message box; their glyph and words take
    // it as a readable ink on that tint over the dialog's page (pure orange on its own
    // tint is under 2:1 in the light theme).
    readonly property color page: Theme.dark ? Theme.colors.surface : "white"
    function statusColour(status: string): color {
        return status === "VERIFIED" ? Theme.colors.success
             : status === "PENDING" ? Theme.colors.warning
             : status.length > 0 ? Theme.colors.error : Theme.colors.textMuted
    }
    function statusInk(status: string): color {
        const tone = section.statusColour(status)
        return ColorHelper.readable(tone, Theme.withOpacity(tone, 0.1), 4.5, section.page)
    }

    objectName: "payoutSettings"
    spacing: 0

    LabPayoutConfigSettingsController {
        id: payout
        labId: section.labId
    }

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true
        visible: payout.loading
        BusyIndicator {
            objectName: "sectionLoading"
            anchors.centerIn: parent
            running: payout.loading
            Material.accent: Theme.colors.primary
        }
    }

    // The band.
    RowLayout {
        Layout.fillWidth: true
        Layout.margins: 16
        visible: !payout.loading
        spacing: 12
        Rectangle {
            implicitWidth: 40
            implicitHeight: 40
            radius: 10
            color: Theme.withOpacity(Theme.colors.primary, 0.1)
            AppIcon {
                anchors.centerIn: parent
                glyph: IconHelper.getLucideIcon("banknote")
                size: 20
                color: Theme.ink.primary
            }
        }
        AppText {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: "Configure payout method for automated settlements"
        }
        Item {
            visible: payout.hasConfig && !payout.editing
            implicitWidth: 40
            implicitHeight: 40
            ToolIconButton {
                objectName: "payoutRefresh"
                anchors.centerIn: parent
                visible: !payout.refreshing
                glyph: IconHelper.getLucideIcon("refresh-cw")
                label: "Refresh status"
                onClicked: payout.refreshStatus()
            }
            BusyIndicator {
                anchors.centerIn: parent
                width: 24
                height: 24
                visible: payout.refreshing
                running: visible
            }
        }
        Rectangle {
            id: chip
            objectName: "payoutStatus"
            readonly property color tone: section.statusColour(payout.view.status ?? "")
            readonly property color ink: section.statusInk(payout.view.status ?? "")
            visible: payout.hasConfig && !payout.editing
            implicitWidth: chipRow.implicitWidth + 20
            implicitHeight: chipRow.implicitHeight + 10
            radius: height / 2
            color: Theme.withOpacity(chip.tone, 0.1)
            RowLayout {
                id: chipRow
                anchors.centerIn: parent
                spacing: 6
                AppIcon {
                    glyph: payout.view.statusGlyph != null ? IconHelper.lucide(payout.view.statusGlyph) : IconHelper.getLucideIcon("help-circle")
                    size: 14
                    color: chip.ink
                }
                AppText {
                    objectName: "payoutStatusTitle"
                    style: Theme.text.labelMedium
                    font.weight: Font.DemiBold
                    color: chip.ink
                    text: payout.view.statusTitle ?? ""
                }
            }
        }
    }

    Flickable {
        id: scroller
        Layout.fillWidth: true
        Layout.fillHeight: true
        visible: !payout.loading
        contentHeight: body.implicitHeight + 32
        clip: true
        ScrollBar.vertical: ScrollBar {}

        Loader {
            id: body
            x: 16
            y: 0
            width: scroller.width - 32
            sourceComponent: payout.showForm ? form : shown
        }
    }

    Component {
        id: shown
        PayoutView {
            // The view and the form are made by the loader, unbound to this file's context, and reach
            // the controller's id the unbound way.
            // qmllint disable unqualified
            controller: payout
            statusColour: section.statusColour(payout.view.status ?? "")
            statusInk: section.statusInk(payout.view.status ?? "")
            onDeleteRequested: confirmDelete.open()
        }
    }
    Component {
        id: form
        PayoutForm { controller: payout }
        // qmllint enable unqualified
    }

    ConfirmDialog {
        id: confirmDelete
        objectName: "payoutDeleteDialog"
        parent: Overlay.overlay
        title: "Delete Payout Config"
        text: "Are you sure you want to delete this payout configuration?"
        acceptText: "Delete"
        acceptName: "payoutDeleteConfirm"
        rejectName: "payoutDeleteCancel"
        destructive: true
        onAnswered: yes => {
            if (yes)
                payout.deleteConfig()
        }
    }
}
