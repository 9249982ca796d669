import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit

// The first row of a panel that FilterAdaptive presents: the icon in a tinted box, the
// title (one line) and a close button that closes the sheet, dialog or side panel it is in
// (and does nothing outside one).
//   title   text
//   icon    glyph (IconHelper.getLucideIcon(name))
Rectangle {
    id: header

    property string title
    property iconGlyph icon

    objectName: "filterPanelHeader"
    implicitHeight: row.implicitHeight + 2 * 12
    color: Theme.colors.surface

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: Theme.withOpacity(Theme.colors.border, Theme.dark ? 0.35 : 0.25)
    }

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 8
        spacing: 12

        TintedIconDisc {
            implicitWidth: 34
            implicitHeight: 34
            radius: 8
            border.width: 1
            border.color: Theme.withOpacity(Theme.colors.primary, 0.2)
            tint: Theme.colors.primary
            tintOpacity: Theme.dark ? 0.18 : 0.1
            glyph: header.icon
            iconSize: 18
        }
        AppText {
            objectName: "filterPanelTitle"
            Layout.fillWidth: true
            style: Theme.text.titleMedium
            text: header.title
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        ToolButton {
            objectName: "filterPanelClose"
            Accessible.name: "Close"
            ToolTip.visible: hovered
            ToolTip.text: "Close"
            contentItem: AppIcon {
                glyph: IconHelper.getLucideIcon("x")
                size: 20
                color: Theme.colors.textSecondary
            }
            onClicked: SheetPresenter.close(header)
        }
    }
}
