import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Velto.Kit

// A section's first load: a small progress circle above what it loads, centred.
//   text   "Loading distance slabs..." and the like
Item {
    id: loading

    property string text

    objectName: "sectionLoading"

    ColumnLayout {
        anchors.centerIn: parent
        spacing: 12
        BusyIndicator {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 32
            Layout.preferredHeight: 32
            running: loading.visible
            Material.accent: Theme.colors.primary
        }
        AppText {
            Layout.alignment: Qt.AlignHCenter
            color: Theme.withOpacity(Theme.scheme.onSurface, 0.6)
            text: loading.text
        }
    }
}
