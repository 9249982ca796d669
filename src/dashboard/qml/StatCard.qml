import QtQuick
import Velto.Kit
import Velto.Shell
import Velto.Dashboard

// One counter: a tinted icon box, the count in the item's colour, the title and the
// subtitle. Taps, or Enter and Space once Tab reached it, push its link; without one
// the card does nothing and takes no focus.
CardFrame {
    id: card

    property var item: ({})
    readonly property color tint: ColorHelper.parseColor(card.item.colorToken || "", Theme.data)
    readonly property bool linked: (card.item.link || "").length > 0

    objectName: "statCard_" + (card.item.id || "")
    padding: 12
    Accessible.role: card.linked ? Accessible.Button : Accessible.StaticText
    Accessible.name: (card.item.title || "") + " " + (card.item.count || 0)
    activeFocusOnTab: card.linked
    Keys.onReturnPressed: if (card.linked) Router.push(card.item.link)
    Keys.onSpacePressed: if (card.linked) Router.push(card.item.link)

    Column {
        width: parent.width
        spacing: 4
        Rectangle {
            width: 34
            height: 34
            radius: 9
            color: Theme.withOpacity(card.tint, Theme.dark ? 0.15 : 0.1)
            border.width: 1
            border.color: Theme.withOpacity(card.tint, 0.2)
            AppIcon {
                anchors.centerIn: parent
                glyph: card.item.iconName ? IconHelper.getLucideIcon(card.item.iconName) : IconHelper.getLucideIcon("layout-dashboard")
                size: 16
                color: card.tint
            }
        }
        Text {
            objectName: "statCount"
            textFormat: Text.PlainText
            text: String(card.item.count || 0)
            font.family: Theme.fontFamily
            font.pixelSize: 22
            font.weight: Font.Bold
            color: card.tint
        }
        Text {
            width: parent.width
            textFormat: Text.PlainText
            text: card.item.title || ""
            elide: Text.ElideRight
            font.family: Theme.fontFamily
            font.pixelSize: 13
            color: Theme.colors.textPrimary
        }
        Text {
            width: parent.width
            visible: text.length > 0
            textFormat: Text.PlainText
            text: card.item.subtitle || ""
            elide: Text.ElideRight
            font.family: Theme.fontFamily
            font.pixelSize: 11
            color: Theme.colors.textMuted
        }
    }
    MouseArea {
        anchors.fill: parent
        enabled: card.linked
        cursorShape: card.linked ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: Router.push(card.item.link)
    }
}
