import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit
import Velto.Settings

// The one editor of a lab's fee slabs, distance or cart value by `kind`: a header bar
// with "Add Slab", the slab cards (or the loading and empty views) and the save bar with
// the count of changed slabs. The wording comes from the section that shows it.
ColumnLayout {
    id: editor

    property string labId
    property int kind: SlabEditorController.Distance
    property int glyph
    property string headerText
    property string loadingText
    property string emptyTitle
    property string emptyMessage
    property string nameHint
    property string fromLabel
    property string toLabel
    property string feeLabel
    // "₹ " before the start and end fields too (amounts, not distances).
    property bool rupeeBands: false
    readonly property SlabEditorController controller: slabController

    spacing: 0

    SlabEditorController {
        id: slabController
        kind: editor.kind
        labId: editor.labId
    }

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: headerRow.implicitHeight + 24
        color: Theme.withOpacity(Theme.colors.primary, 0.05)

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.colors.divider
        }
        RowLayout {
            id: headerRow
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            spacing: 12
            TintedIconDisc {
                implicitWidth: 36
                implicitHeight: 36
                radius: 8
                glyph: IconHelper.lucide(editor.glyph)
                tint: Theme.colors.primary
                iconSize: 18
            }
            AppText {
                Layout.fillWidth: true
                style: Theme.text.bodySmall
                color: Theme.colors.textSecondary
                wrapMode: Text.Wrap
                text: editor.headerText
            }
            FilledButton {
                objectName: "addSlab"
                text: "Add Slab"
                glyph: IconHelper.getLucideIcon("plus")
                onClicked: slabController.addSlab()
            }
        }
    }

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        SectionLoading {
            anchors.fill: parent
            visible: slabController.loading
            text: editor.loadingText
        }

        ColumnLayout {
            objectName: "slabsEmpty"
            anchors.centerIn: parent
            width: Math.min(parent.width - 48, 420)
            visible: !slabController.loading && slabController.slabs.count === 0
            spacing: 8
            AppIcon {
                Layout.alignment: Qt.AlignHCenter
                glyph: IconHelper.lucide(editor.glyph)
                size: 64
                color: Theme.withOpacity(Theme.scheme.onSurface, 0.2)
            }
            AppText {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                style: Theme.text.titleMedium
                wrapMode: Text.Wrap
                text: editor.emptyTitle
            }
            AppText {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                color: Theme.colors.textSecondary
                wrapMode: Text.Wrap
                text: editor.emptyMessage
            }
        }

        ListView {
            id: slabList
            objectName: "slabList"
            anchors.fill: parent
            visible: !slabController.loading && slabController.slabs.count > 0
            clip: true
            spacing: 12
            topMargin: 16
            bottomMargin: 16
            model: slabController.slabs
            ScrollBar.vertical: ScrollBar {}
            delegate: SlabCard {
                x: 16
                // The list's cards are made by its delegate, unbound to this file's context, and reach
                // the controller's id the unbound way.
                // qmllint disable unqualified
                width: slabList.width - 32
                controller: slabController
                glyph: editor.glyph
                nameHint: editor.nameHint
                fromLabel: editor.fromLabel
                toLabel: editor.toLabel
                feeLabel: editor.feeLabel
                rupeeBands: editor.rupeeBands
                canRemove: slabController.slabs.count >= 2
                // qmllint enable unqualified
            }
        }
    }

    SaveChangesBar {
        Layout.fillWidth: true
        section: slabController
        counted: true
        canSave: slabController.loaded
        // The editor is the body of the hub's dialog, whose lower corners are round.
        bottomRadius: 28
    }
}
