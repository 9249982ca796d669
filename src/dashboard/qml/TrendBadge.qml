import QtQuick
import Velto.Kit

// A percent change: an up arrow in the success colour (0 or more) or a down arrow in the
// error colour, and the absolute value with one decimal; tinted with its colour.
Rectangle {
    id: badge

    property bool up: true
    property string text

    readonly property color tint: badge.up ? Theme.colors.success : Theme.colors.error

    objectName: "trendBadge"
    implicitWidth: row.implicitWidth + 10
    implicitHeight: row.implicitHeight + 4
    radius: height / 2
    color: Theme.withOpacity(badge.tint, Theme.dark ? 0.18 : 0.1)
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 2
        AppIcon { anchors.verticalCenter: parent.verticalCenter; glyph: IconHelper.getLucideIcon(badge.up ? "arrow-up" : "arrow-down"); size: 11; color: badge.tint }
        Text { objectName: "trendText"; anchors.verticalCenter: parent.verticalCenter; textFormat: Text.PlainText; text: badge.text; font.family: Theme.fontFamily; font.pixelSize: 11; font.weight: Font.DemiBold; color: badge.tint }
    }
}
