import QtQuick
import QtQuick.Layouts
import Velto.Kit
import Velto.Dashboard

// One key figure of the provider: its icon on a tint and the trend badge, then the value
// (shrunk to fit), the label and the note under it. No tap action.
CardFrame {
    id: card

    property var kpi: ({})
    readonly property color tint: ColorHelper.parseColor(card.kpi.colorToken || "", Theme.data)

    objectName: "kpiCard"
    padding: 12

    ColumnLayout {
        width: parent.width
        height: card.height - 24
        spacing: 2
        RowLayout {
            Layout.fillWidth: true
            MiniIconBox { glyph: IconHelper.getLucideIcon(card.kpi.iconName || ""); tint: card.tint; iconSize: 16 }
            Item { Layout.fillWidth: true }
            TrendBadge { visible: !!card.kpi.hasTrend; up: !!card.kpi.trendUp; text: card.kpi.trendText || "" }
        }
        Item { Layout.fillHeight: true }
        Text {
            objectName: "kpiValue"
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: card.kpi.value || ""
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 10
            font.family: Theme.fontFamily
            font.pixelSize: 22
            font.weight: Font.Bold
            color: card.tint
        }
        Text { Layout.fillWidth: true; textFormat: Text.PlainText; text: card.kpi.label || ""; elide: Text.ElideRight; font.family: Theme.fontFamily; font.pixelSize: 13; color: Theme.colors.textPrimary }
        Text { Layout.fillWidth: true; textFormat: Text.PlainText; text: card.kpi.subLabel || ""; elide: Text.ElideRight; font.family: Theme.fontFamily; font.pixelSize: 11; color: Theme.colors.textMuted }
    }
}
