import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit
import Velto.Shell

// A section that offers nothing yet: the app bar with the page's title, a drawer on pages 600 px
// wide or less, and a centred grey icon over a grey line of text.
Page {
    id: page

    property iconGlyph glyph
    property string message
    property string location
    property var query: ({}) // every routed page takes its location's query; this one reads none
    readonly property bool narrow: page.width <= 600

    background: Rectangle { color: Theme.colors.scaffoldBackground }

    header: CustomAppBar {
        title: page.title
        drawer: page.narrow ? sectionDrawer : null
    }

    CustomDrawer {
        id: sectionDrawer
        interactive: page.narrow
    }

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(page.width - 2 * Theme.spacingLarge, 480)
        spacing: 16

        AppIcon {
            objectName: "unavailableIcon"
            Layout.alignment: Qt.AlignHCenter
            glyph: page.glyph
            size: 64
            color: Theme.colors.textMuted
        }
        AppText {
            objectName: "unavailableMessage"
            Layout.fillWidth: true
            text: page.message
            style: Theme.text.titleMedium
            color: Theme.colors.textMuted
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
    }
}
