import QtQuick
import QtQuick.Layouts
import Velto.Kit

// One department: its icon in a circle and its title; a chosen one is tinted with its
// colour, bordered in it and ticked in its top right corner.
//   department   {value, title, colour, icon}
//   chosen       the department is selected
//   toggled()
Rectangle {
    id: tile

    required property var department
    property bool chosen: false
    readonly property color tone: tile.department.colour

    signal toggled()

    objectName: "departmentTile:" + tile.department.value
    radius: 14
    color: tile.chosen ? Theme.withOpacity(tile.tone, 0.1) : Theme.colors.surface
    border.width: tile.chosen || mouse.activeFocus ? 2 : 1
    border.color: mouse.activeFocus ? Theme.colors.borderFocus
                : tile.chosen ? tile.tone : Theme.withOpacity(Theme.scheme.outline, 0.2)
    Accessible.role: Accessible.CheckBox
    Accessible.name: tile.department.title
    Accessible.checked: tile.chosen

    ColumnLayout {
        anchors.centerIn: parent
        width: parent.width - 16
        spacing: 8
        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 52
            implicitHeight: 52
            radius: 26
            color: Theme.withOpacity(tile.tone, tile.chosen ? 0.18 : 0.08)
            AppIcon {
                anchors.centerIn: parent
                glyph: IconHelper.getLucideIcon(tile.department.icon)
                size: 26
                color: tile.chosen ? tile.tone : Theme.withOpacity(tile.tone, 0.5)
            }
        }
        AppText {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font.weight: tile.chosen ? Font.DemiBold : Font.Normal
            color: tile.chosen ? tile.tone : Theme.colors.textPrimary
            text: tile.department.title
        }
    }

    Rectangle {
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 8
        visible: tile.chosen
        width: 22
        height: 22
        radius: 11
        color: tile.tone
        AppIcon {
            anchors.centerIn: parent
            glyph: IconHelper.getLucideIcon("check")
            size: 14
            color: "white"
        }
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        activeFocusOnTab: true
        onClicked: tile.toggled()
        Keys.onSpacePressed: tile.toggled()
        Keys.onReturnPressed: tile.toggled()
    }
}
