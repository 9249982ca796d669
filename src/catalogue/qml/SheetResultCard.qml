pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit

// One sheet of a validation or import: its badge, success rate, counts and, when it has
// errors, the line that shows or hides them (at most 150 px, scrolling inside).
//   sheet        one of BulkMappingScreenController.result.sheets
//   thirdLabel   "Failed" or "Skipped"
Rectangle {
    id: card

    property var sheet: ({})
    property string thirdLabel
    property bool expanded: false
    readonly property color badgeColor: card.sheet.badgeKind === "error" ? Theme.colors.error
                                      : card.sheet.badgeKind === "success" ? Theme.colors.success
                                      : Theme.colors.textMuted
    readonly property color rateColor: card.sheet.hasErrors ? Theme.colors.error : Theme.colors.success

    objectName: "sheetCard:" + (card.sheet.name ?? "")
    implicitHeight: column.implicitHeight + 24
    radius: Theme.radiusMedium
    color: Theme.colors.card
    border.width: 1
    border.color: Theme.colors.border

    ColumnLayout {
        id: column
        x: 12
        y: 12
        width: card.width - 24
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            Text {
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: card.sheet.name ?? ""
                elide: Text.ElideRight
                font.family: Theme.fontFamily
                font.pixelSize: 14
                font.weight: Font.DemiBold
                color: Theme.colors.textPrimary
            }
            Rectangle {
                implicitWidth: badgeText.implicitWidth + 14
                implicitHeight: badgeText.implicitHeight + 4
                radius: 8
                color: Theme.withOpacity(card.badgeColor, 0.15)
                Text {
                    id: badgeText
                    objectName: "sheetBadge"
                    anchors.centerIn: parent
                    textFormat: Text.PlainText
                    text: card.sheet.badge ?? ""
                    font.family: Theme.fontFamily
                    font.pixelSize: 11
                    font.weight: Font.DemiBold
                    color: card.badgeColor
                }
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Text {
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: "Success Rate"
                font.family: Theme.fontFamily
                font.pixelSize: 12
                color: Theme.colors.textSecondary
            }
            Text {
                objectName: "sheetRate"
                textFormat: Text.PlainText
                text: card.sheet.rateText ?? ""
                font.family: Theme.fontFamily
                font.pixelSize: 12
                font.weight: Font.DemiBold
                color: card.rateColor
            }
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 6
            radius: 3
            color: Theme.colors.divider
            Rectangle {
                width: parent.width * Math.min(1, card.sheet.rate ?? 0)
                height: parent.height
                radius: 3
                color: card.rateColor
            }
        }
        Text {
            textFormat: Text.PlainText
            text: "Total: " + (card.sheet.total ?? "") + "   Success: " + (card.sheet.success ?? "")
                  + "   " + card.thirdLabel + ": " + (card.sheet.third ?? "")
            font.family: Theme.fontFamily
            font.pixelSize: 12
            color: Theme.colors.textSecondary
        }
        AbstractButton {
            id: errorsLine
            objectName: "sheetErrorsToggle"
            visible: card.sheet.hasErrors === true
            Layout.fillWidth: true
            implicitHeight: errorsLine.implicitContentHeight + 8
            focusPolicy: Qt.StrongFocus
            Accessible.name: card.sheet.errorCount ?? ""
            onClicked: card.expanded = !card.expanded
            HoverHandler { cursorShape: Qt.PointingHandCursor }
            background: Rectangle {
                color: "transparent"
                border.width: errorsLine.visualFocus ? 2 : 0
                border.color: Theme.colors.borderFocus
                radius: Theme.radiusSmall
            }
            contentItem: RowLayout {
                spacing: 6
                AppIcon {
                    glyph: IconHelper.getLucideIcon("alert-circle")
                    size: 14
                    color: Theme.ink.error
                }
                Text {
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: card.sheet.errorCount ?? ""
                    font.family: Theme.fontFamily
                    font.pixelSize: 12
                    font.weight: Font.DemiBold
                    color: Theme.ink.error
                }
                AppIcon {
                    glyph: IconHelper.getLucideIcon(card.expanded ? "chevron-up" : "chevron-down")
                    size: 16
                    color: Theme.ink.error
                }
            }
        }
        Rectangle {
            visible: card.expanded && card.sheet.hasErrors === true
            Layout.fillWidth: true
            implicitHeight: Math.min(150, errorList.contentHeight + 12)
            radius: Theme.radiusSmall
            color: Theme.withOpacity(Theme.colors.error, 0.05)
            border.width: 1
            border.color: Theme.withOpacity(Theme.colors.error, 0.3)
            ListView {
                id: errorList
                objectName: "sheetErrors"
                anchors.fill: parent
                anchors.margins: 6
                clip: true
                model: card.sheet.errors ?? []
                spacing: 4
                ScrollBar.vertical: ScrollBar {}
                delegate: Text {
                    required property string modelData
                    width: errorList.width
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    text: modelData
                    font.family: Theme.fontFamily
                    font.pixelSize: 12
                    color: Theme.colors.textPrimary
                }
            }
        }
    }
}
