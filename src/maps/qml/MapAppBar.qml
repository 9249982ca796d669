import QtQuick
import QtQuick.Layouts
import Velto.Kit

// The bar over the map pages: a back button, an icon and the centred title on a gradient
// from the theme's primary to its secondary colour, and the page's actions at the right.
//   title, glyph, actions (items placed at the right)
//   back()           the back button was pressed
Rectangle {
    id: bar

    property string title
    property iconGlyph glyph
    property alias actions: trailing.data

    signal back()

    objectName: "mapAppBar"
    implicitHeight: 56
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: Theme.colors.primary }
        GradientStop { position: 1; color: Theme.colors.secondary }
    }

    ToolIconButton {
        objectName: "backButton"
        anchors.left: parent.left
        anchors.leftMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        glyph: IconHelper.getLucideIcon("arrow-left")
        label: "Back"
        color: "white"
        onClicked: bar.back()
    }

    RowLayout {
        anchors.centerIn: parent
        width: Math.min(implicitWidth, bar.width - 120)
        spacing: 8
        AppIcon { glyph: bar.glyph; size: 20; color: "white" }
        AppText {
            objectName: "mapAppBarTitle"
            Layout.fillWidth: true
            text: bar.title
            style: Theme.text.titleLarge
            color: "white"
            elide: Text.ElideRight
        }
    }

    Row {
        id: trailing
        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
    }
}
