import QtQuick
import QtQuick.Layouts
import Velto.Kit

// The report's header, inside the page's collapsing header: a tile with the chart icon,
// "Sales Report", the lab's name on one line and the period of the shown report.
//   title, periodText, wide (wider margins), compact (smaller type)
Item {
    id: header

    property string title
    property string periodText
    property bool wide: false
    property bool compact: false

    objectName: "reportHeader"

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: header.wide ? 28 : 20
        anchors.rightMargin: header.wide ? 28 : 20
        spacing: 14
        TintedIconDisc {
            implicitWidth: 48
            implicitHeight: 48
            radius: 14
            tint: "white"
            tintOpacity: 0.18
            glyph: IconHelper.getLucideIcon("trending-up")
            iconSize: 24
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 3
            Text {
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: "Sales Report"
                elide: Text.ElideRight
                font.family: Theme.fontFamily
                font.pixelSize: header.compact ? 20 : 24
                font.weight: Font.Bold
                color: "white"
            }
            Text {
                objectName: "reportLabName"
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: header.title
                elide: Text.ElideRight
                maximumLineCount: 1
                font.family: Theme.fontFamily
                font.pixelSize: 14
                font.weight: Font.DemiBold
                color: Theme.withOpacity("white", 0.92)
            }
            Text {
                objectName: "reportPeriod"
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: header.periodText
                elide: Text.ElideRight
                font.family: Theme.fontFamily
                font.pixelSize: 13
                color: Theme.withOpacity("white", 0.8)
            }
        }
    }
}
