import QtQuick
import Velto.Kit

// The met or breached pill of an order's service-level terms.
//   breached   the order broke its terms
//   tapped()   a press on the pill
Rectangle {
    id: badge

    property bool breached: false
    readonly property color tint: badge.breached ? Theme.colors.error : Theme.colors.success

    signal tapped()

    objectName: "slaBadge"
    implicitWidth: row.implicitWidth + 16
    implicitHeight: row.implicitHeight + 6
    radius: 20
    color: Theme.withOpacity(badge.tint, 0.1)
    border.width: 1
    border.color: Theme.withOpacity(badge.tint, 0.3)
    Accessible.role: Accessible.Button
    Accessible.name: label.text

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 4
        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            glyph: IconHelper.getLucideIcon(badge.breached ? "alert-triangle" : "check-circle")
            size: 12
            color: badge.tint
        }
        Text {
            id: label
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            text: badge.breached ? "SLA Breached" : "SLA Met"
            font.family: Theme.fontFamily
            font.pixelSize: 11
            font.weight: Font.DemiBold
            color: badge.tint
        }
    }

    TapHandler { onTapped: badge.tapped() }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
