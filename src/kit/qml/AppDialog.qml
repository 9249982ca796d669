import QtQuick
import QtQuick.Controls
import Velto.Kit

// The theme's dialog frame: surface colour, 20 px corners, title in the title style and
// text in the secondary colour. Put buttons in `footer` (a DialogButtonBox or a Row).
Dialog {
    id: dialog

    property string text

    modal: true
    Overlay.modal: ModalScrim {}
    anchors.centerIn: Overlay.overlay
    width: Math.min(420, (parent ? parent.width : 420) - 2 * Theme.spacingLarge)
    padding: Theme.spacingLarge
    topPadding: Theme.spacingMedium

    background: Rectangle {
        radius: Theme.radiusXLarge
        color: Theme.colors.surface
        border.width: 1
        border.color: Theme.withOpacity(Theme.colors.shadow, Theme.dark ? 0.5 : 0.15)
    }

    header: Text {
        textFormat: Text.PlainText
        visible: dialog.title.length > 0
        text: dialog.title
        leftPadding: Theme.spacingLarge
        rightPadding: Theme.spacingLarge
        topPadding: Theme.spacingLarge
        font.family: Theme.fontFamily
        font.pixelSize: 20
        font.weight: Font.DemiBold
        font.letterSpacing: 0.5
        color: Theme.colors.textPrimary
        wrapMode: Text.WordWrap
    }

    contentItem: Text {
        textFormat: Text.PlainText
        text: dialog.text
        font.family: Theme.fontFamily
        font.pixelSize: 16
        lineHeight: 1.5
        color: Theme.colors.textSecondary
        wrapMode: Text.WordWrap
    }
}
