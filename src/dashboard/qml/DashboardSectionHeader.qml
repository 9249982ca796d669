import QtQuick
import QtQuick.Layouts
import Velto.Kit
import Velto.Shell

// The title line above a dashboard block: the title, an optional badge in a pill, and at
// the right end, when both a label and a link are given, the link in the primary colour
// with an arrow, which pushes `link`.
RowLayout {
    id: header

    property string title
    property string badge
    property string actionLabel
    property string link

    spacing: 8

    Text {
        objectName: "sectionHeaderTitle"
        textFormat: Text.PlainText
        text: header.title
        font.family: Theme.fontFamily
        font.pixelSize: 16
        font.weight: Font.DemiBold
        color: Theme.colors.textPrimary
    }
    Rectangle {
        visible: header.badge.length > 0
        radius: height / 2
        color: Theme.withOpacity(Theme.colors.textMuted, Theme.dark ? 0.25 : 0.12)
        implicitWidth: badgeText.implicitWidth + 16
        implicitHeight: badgeText.implicitHeight + 6
        Text {
            id: badgeText
            objectName: "sectionHeaderBadge"
            anchors.centerIn: parent
            textFormat: Text.PlainText
            text: header.badge
            font.family: Theme.fontFamily
            font.pixelSize: 11
            color: Theme.colors.textSecondary
        }
    }
    Item { Layout.fillWidth: true }
    LinkText {
        objectName: "sectionHeaderAction"
        visible: header.actionLabel.length > 0 && header.link.length > 0
        text: header.actionLabel
        arrowGlyph: IconHelper.getLucideIcon("chevron-right")
        onActivated: Router.push(header.link)
    }
}
