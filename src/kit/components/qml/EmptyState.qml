import QtQuick
import QtQuick.Layouts
import Velto.Kit

// The view of a load that returned nothing.
//   glyph        the badge's icon (IconHelper.getLucideIcon(name))
//   title        medium title, centred
//   message      secondary text, centred
//   actionLabel  with `action`, a filled button (accent) of that label
//   action       a function run by the button; without it no button shows
//   actionGlyph  the button's icon, "plus" when not set
StateFrame {
    id: view

    property iconGlyph glyph
    property string title
    property string message
    property string actionLabel
    property var action
    property iconGlyph actionGlyph: IconHelper.getLucideIcon("plus")

    objectName: "emptyState"

    StateBadge {
        Layout.alignment: Qt.AlignHCenter
        tint: Theme.colors.primary
        fillOpacity: Theme.dark ? 0.14 : 0.08
        borderOpacity: 0.2
        glyph: view.glyph
    }
    AppText {
        objectName: "emptyStateTitle"
        Layout.fillWidth: true
        Layout.topMargin: 8
        style: Theme.text.titleMedium
        text: view.title
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
    }
    AppText {
        objectName: "emptyStateMessage"
        Layout.fillWidth: true
        style: Theme.text.bodyMedium
        color: Theme.colors.textSecondary
        text: view.message
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
    }
    StateActionButton {
        objectName: "emptyStateAction"
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 8
        visible: view.actionLabel.length > 0 && typeof view.action === "function"
        filled: true
        fillColor: Theme.colors.accent
        labelColor: Theme.dark ? "black" : "white"
        glyph: view.actionGlyph
        text: view.actionLabel
        onClicked: {
            const run = view.action
            run()
        }
    }
}
