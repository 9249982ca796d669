import QtQuick
import QtQuick.Layouts
import Velto.Shell

// What a card's dialog shows while its section is still to come.
Item {
    id: coming

    property string title
    property int glyph

    objectName: "sectionComing"

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        spacing: 12
        AppIcon {
            Layout.alignment: Qt.AlignHCenter
            glyph: IconHelper.lucide(coming.glyph)
            size: 56
            color: Theme.withOpacity(Theme.scheme.onSurface, 0.3)
        }
        AppText {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            style: Theme.text.titleMedium
            wrapMode: Text.Wrap
            text: coming.title
        }
        AppText {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            color: Theme.withOpacity(Theme.scheme.onSurface, 0.6)
            wrapMode: Text.Wrap
            text: "This section is coming soon."
        }
    }
}
