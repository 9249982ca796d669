import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Velto.Kit

// An icon button of a report row, replaced by a spinner while its request or page runs.
ToolButton {
    id: button

    property iconGlyph glyph
    property color tone: Theme.colors.primary
    property string label
    property bool busy: false

    enabled: !button.busy
    Accessible.name: button.label
    hoverEnabled: true
    contentItem: Item {
        implicitWidth: 22
        implicitHeight: 22
        AppIcon { anchors.centerIn: parent; visible: !button.busy; glyph: button.glyph; size: 20; color: button.tone }
        BusyIndicator {
            anchors.fill: parent
            visible: button.busy
            running: button.busy
            Material.accent: button.tone
        }
    }

    // The label may come from the server: the tip draws it as plain text, never as markup.
    HoverToolTip {
        target: button
        text: button.label
    }
}
