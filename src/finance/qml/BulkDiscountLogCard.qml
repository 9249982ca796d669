import QtQuick
import QtQuick.Controls
import Velto.Kit

// One discount log in the logs tab; a press opens its detail.
//   log (discount_text::summary's map), logId; opened()
AbstractButton {
    id: card

    required property var log
    required property string logId

    signal opened()

    objectName: "logCard:" + card.logId
    focusPolicy: Qt.StrongFocus
    padding: 14
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    Accessible.name: (card.log.typeTitle ?? "") + " " + (card.log.date ?? "")
    onClicked: card.opened()

    HoverHandler { cursorShape: Qt.PointingHandCursor }

    background: Rectangle {
        radius: 12
        color: card.hovered ? Theme.withOpacity(Theme.colors.primary, 0.04) : Theme.colors.surface
        border.width: card.visualFocus ? 2 : 1
        border.color: card.visualFocus ? Theme.colors.borderFocus
                                       : Theme.withOpacity(Theme.colors.border, Theme.dark ? 0.5 : 0.18)
    }

    contentItem: BulkDiscountSummary {
        log: card.log
        AppIcon {
            glyph: IconHelper.getLucideIcon("chevron-right")
            size: 16
            color: Theme.colors.textSecondary
        }
    }
}
