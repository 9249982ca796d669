pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Velto.Kit
import Velto.Shell
import Velto.Dashboard

// Revenue and settlements: the total revenue, pending and settled amounts, and the sales
// report and settlement buttons (side by side from 600 px of window width, else stacked
// in their compact form). Links push their page.
//   sales: the view's "sales" block; windowWidth: the window's width
CardFrame {
    id: card

    property var sales: ({})
    property real windowWidth: 1000
    readonly property bool fullButtons: card.windowWidth >= 600
    readonly property color accent: Theme.colors.accent

    objectName: "salesCard"

    ColumnLayout {
        width: parent.width
        spacing: 12
        RowLayout {
            Layout.fillWidth: true
            Column {
                Layout.fillWidth: true
                Text { textFormat: Text.PlainText; text: "Sales overview"; font.family: Theme.fontFamily; font.pixelSize: 15; font.weight: Font.DemiBold; color: Theme.colors.textPrimary }
                Text { textFormat: Text.PlainText; text: "Revenue & settlements"; font.family: Theme.fontFamily; font.pixelSize: 12; color: Theme.colors.textMuted }
            }
            LinkText {
                objectName: "salesViewAll"
                text: "View All →"
                onActivated: Router.push(card.sales.reportLink)
            }
        }
        Column {
            Text { objectName: "salesRevenue"; textFormat: Text.PlainText; text: card.sales.revenue || ""; font.family: Theme.fontFamily; font.pixelSize: 28; font.weight: Font.Bold; color: card.accent }
            Text { textFormat: Text.PlainText; text: "Total revenue"; font.family: Theme.fontFamily; font.pixelSize: 12; color: Theme.colors.textMuted }
        }
        Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.withOpacity(Theme.colors.border, Theme.dark ? 0.5 : 0.18) }
        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            SalesStat { Layout.fillWidth: true; label: "Pending"; amount: card.sales.pending || ""; tint: Theme.colors.warning; glyph: IconHelper.getLucideIcon("clock") }
            SalesStat { Layout.fillWidth: true; label: "Settled"; amount: card.sales.settled || ""; tint: card.accent; glyph: IconHelper.getLucideIcon("circle") }
        }
        GridLayout {
            Layout.fillWidth: true
            columns: card.fullButtons ? 2 : 1
            columnSpacing: 10
            rowSpacing: 10
            ReportButton { objectName: "salesReportButton"; Layout.fillWidth: true; glyph: IconHelper.getLucideIcon("file-bar-chart"); title: "Sales Report"; subtitle: "Revenue & trends"; link: card.sales.reportLink || ""; full: card.fullButtons; tint: card.accent }
            ReportButton { objectName: "settlementButton"; Layout.fillWidth: true; glyph: IconHelper.getLucideIcon("wallet"); title: "Settlement"; subtitle: "Pending payouts"; link: card.sales.settlementLink || ""; full: card.fullButtons; tint: card.accent }
        }
    }

    component SalesStat: Rectangle {
        id: stat
        property string label
        property string amount
        property color tint
        property iconGlyph glyph
        implicitHeight: statColumn.implicitHeight + 20
        radius: 10
        color: Theme.withOpacity(stat.tint, Theme.dark ? 0.15 : 0.1)
        border.width: 1
        border.color: Theme.withOpacity(stat.tint, 0.2)
        Column {
            id: statColumn
            x: 10
            y: 10
            width: stat.width - 20
            spacing: 2
            AppIcon { glyph: stat.glyph; size: 16; color: stat.tint }
            Text { width: parent.width; textFormat: Text.PlainText; text: stat.amount; elide: Text.ElideRight; font.family: Theme.fontFamily; font.pixelSize: 16; font.weight: Font.Bold; color: stat.tint }
            Text { textFormat: Text.PlainText; text: stat.label; font.family: Theme.fontFamily; font.pixelSize: 12; color: Theme.colors.textSecondary }
        }
    }

    component ReportButton: Rectangle {
        id: button
        property iconGlyph glyph
        property string title
        property string subtitle
        property string link
        property bool full: true
        property color tint
        implicitHeight: button.full ? 58 : 40
        radius: 10
        color: Theme.withOpacity(button.tint, Theme.dark ? 0.15 : 0.1)
        border.width: 1
        border.color: Theme.withOpacity(button.tint, 0.2)
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: button.title
        Keys.onReturnPressed: Router.push(button.link)
        Keys.onSpacePressed: Router.push(button.link)
        RowLayout {
            visible: button.full
            anchors.fill: parent
            anchors.margins: 12
            spacing: 10
            MiniIconBox { glyph: button.glyph; tint: button.tint; iconSize: 18; implicitWidth: 34; implicitHeight: 34 }
            Column {
                Layout.fillWidth: true
                Text { textFormat: Text.PlainText; text: button.title; font.family: Theme.fontFamily; font.pixelSize: 13; font.weight: Font.DemiBold; color: Theme.colors.textPrimary }
                Text { textFormat: Text.PlainText; text: button.subtitle; font.family: Theme.fontFamily; font.pixelSize: 11; color: Theme.colors.textMuted }
            }
            AppIcon { glyph: IconHelper.getLucideIcon("arrow-up-right"); size: 16; color: button.tint }
        }
        Row {
            visible: !button.full
            anchors.centerIn: parent
            spacing: 6
            AppIcon { anchors.verticalCenter: parent.verticalCenter; glyph: button.glyph; size: 16; color: button.tint }
            Text { anchors.verticalCenter: parent.verticalCenter; textFormat: Text.PlainText; text: button.title; font.family: Theme.fontFamily; font.pixelSize: 13; font.weight: Font.DemiBold; color: button.tint }
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: Router.push(button.link)
        }
    }
}
