import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit

// One card of the hub: its glyph on a tile tinted with its accent, a chevron, the title
// (one line) and the description (two lines at most). Pressed by click, Enter or Space.
AbstractButton {
    id: card

    property string title
    property string description
    property iconGlyph glyph
    property color accent

    Accessible.name: card.title
    Accessible.description: card.description
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    padding: 16
    Keys.onReturnPressed: card.clicked()
    Keys.onEnterPressed: card.clicked()

    HoverHandler { cursorShape: Qt.PointingHandCursor }

    background: Item {
        Rectangle {
            visible: !Theme.dark
            anchors.fill: parent
            anchors.topMargin: 2
            anchors.bottomMargin: -2
            radius: 16
            color: Theme.withOpacity(Theme.colors.shadow, 0.06)
        }
        Rectangle {
            anchors.fill: parent
            radius: 16
            color: card.hovered ? Qt.tint(Theme.colors.surface, Theme.withOpacity(card.accent, 0.04))
                                : Theme.colors.surface
            border.width: card.visualFocus ? 2 : 1
            border.color: card.visualFocus ? Theme.colors.borderFocus : Theme.colors.border
        }
    }

    contentItem: ColumnLayout {
        spacing: 8
        RowLayout {
            Layout.fillWidth: true
            TintedIconDisc {
                implicitWidth: 44
                implicitHeight: 44
                radius: 12
                glyph: card.glyph
                tint: card.accent
                iconSize: 22
            }
            Item { Layout.fillWidth: true }
            AppIcon {
                glyph: IconHelper.getLucideIcon("chevron-right")
                size: 18
                color: Theme.withOpacity(Theme.scheme.onSurface, 0.3)
            }
        }
        AppText {
            objectName: "settingsCardTitle"
            Layout.fillWidth: true
            style: Theme.text.titleSmall
            maximumLineCount: 1
            elide: Text.ElideRight
            text: card.title
        }
        AppText {
            Layout.fillWidth: true
            style: Theme.text.bodySmall
            color: Theme.withOpacity(Theme.scheme.onSurface, 0.6)
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            text: card.description
        }
        Item { Layout.fillHeight: true }
    }
}
