import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit

// A whole page for a user who may not see what was asked: centred lock, heading and
// message under an app bar titled `title`.
//   title     app bar title
//   heading   large title, centred
//   message   centred text
//   drawer    an optional navigation drawer (none when not set)
Page {
    id: page

    property string heading
    property string message
    property Drawer drawer: null

    objectName: "accessDenied"
    background: Rectangle {
        color: Theme.colors.scaffoldBackground
    }

    header: PageAppBar {
        title: page.title
        drawer: page.drawer
    }

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(page.width - 2 * Theme.spacingLarge, 480)
        spacing: Theme.spacingMedium

        AppIcon {
            Layout.alignment: Qt.AlignHCenter
            glyph: IconHelper.getLucideIcon("lock")
            size: 48
            color: Theme.colors.textSecondary
        }
        AppText {
            objectName: "accessDeniedHeading"
            Layout.fillWidth: true
            style: Theme.text.titleLarge
            text: page.heading
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
        AppText {
            objectName: "accessDeniedMessage"
            Layout.fillWidth: true
            style: Theme.text.bodyMedium
            text: page.message
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
    }
}
