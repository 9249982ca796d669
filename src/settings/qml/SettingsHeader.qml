import QtQuick
import QtQuick.Layouts
import Velto.Kit

// The hub's header: the order configuration's glyph on a tinted tile, "Lab Configuration"
// and what the page is for, on a faint primary-to-secondary wash.
Rectangle {
    id: header

    objectName: "settingsHeader"
    implicitHeight: row.implicitHeight + 40
    radius: 20
    border.width: 1
    border.color: Theme.colors.border
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: Theme.withOpacity(Theme.colors.primary, 0.1) }
        GradientStop { position: 1; color: Theme.withOpacity(Theme.colors.secondary, 0.05) }
    }

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 20
        spacing: 16

        TintedIconDisc {
            implicitWidth: 48
            implicitHeight: 48
            radius: 12
            glyph: IconHelper.getLucideIcon("settings")
            tint: Theme.colors.primary
            iconSize: 24
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4
            AppText {
                Layout.fillWidth: true
                style: Theme.text.titleLarge
                elide: Text.ElideRight
                text: "Lab Configuration"
            }
            AppText {
                Layout.fillWidth: true
                color: Theme.withOpacity(Theme.scheme.onSurface, 0.6)
                wrapMode: Text.Wrap
                text: "Manage your lab settings, notifications, slots, and more"
            }
        }
    }
}
