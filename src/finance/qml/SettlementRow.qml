import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit

// One settlement as a row (the overview's recent rows and the list's rows): the
// direction's tile, the reference over the period, the status pill; in the list a second
// line with the direction and the "Updated" date, in the overview the direction under the
// pill and a chevron. A row without an id cannot be opened.
//   row        settlement_text::row's map
//   compact    the overview's one-line form
//   opened()   a press on a row that can be opened
AbstractButton {
    id: rowItem

    required property var row
    property bool compact: false
    readonly property color directionTint: Theme.colors[rowItem.row.directionColor] ?? Theme.colors.textMuted
    readonly property color statusTint: Theme.colors[rowItem.row.statusColor] ?? Theme.colors.textMuted

    signal opened()

    objectName: "settlementRow:" + (rowItem.row.settlementId ?? "")
    enabled: rowItem.row.openable === true
    focusPolicy: Qt.StrongFocus
    padding: 14
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    Accessible.name: (rowItem.row.reference ?? "") + ", " + (rowItem.row.statusTitle ?? "")
    onClicked: rowItem.opened()

    HoverHandler {
        enabled: rowItem.enabled
        cursorShape: Qt.PointingHandCursor
    }

    background: Rectangle {
        radius: 12
        color: rowItem.hovered && rowItem.enabled ? Theme.withOpacity(Theme.colors.primary, 0.04) : Theme.colors.surface
        border.width: rowItem.visualFocus ? 2 : 1
        border.color: rowItem.visualFocus ? Theme.colors.borderFocus
                                          : Theme.withOpacity(Theme.colors.border, Theme.dark ? 0.5 : 0.18)
    }

    contentItem: ColumnLayout {
            spacing: 12

            RowLayout {
                Layout.fillWidth: true
                spacing: 12
                TintedIconDisc {
                    implicitWidth: 34
                    implicitHeight: 34
                    radius: 10
                    tint: rowItem.directionTint
                    tintOpacity: Theme.dark ? 0.18 : 0.1
                    glyph: IconHelper.getLucideIcon("wallet")
                    iconSize: 16
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Text {
                        objectName: "rowReference"
                        Layout.fillWidth: true
                        textFormat: Text.PlainText
                        text: rowItem.row.reference ?? "-"
                        elide: Text.ElideRight
                        font.family: Theme.fontFamily
                        font.pixelSize: 15
                        font.weight: Font.Bold
                        color: Theme.colors.textPrimary
                    }
                    Text {
                        objectName: "rowPeriod"
                        Layout.fillWidth: true
                        textFormat: Text.PlainText
                        text: rowItem.row.period ?? "-"
                        elide: Text.ElideRight
                        font.family: Theme.fontFamily
                        font.pixelSize: 13
                        color: Theme.colors.textMuted
                    }
                }
                ColumnLayout {
                    spacing: 4
                    StatusPill {
                        objectName: "rowStatus"
                        Layout.alignment: Qt.AlignRight
                        text: rowItem.row.statusTitle ?? ""
                        tint: rowItem.statusTint
                    }
                    Text {
                        visible: rowItem.compact
                        Layout.alignment: Qt.AlignRight
                        textFormat: Text.PlainText
                        text: rowItem.row.directionText ?? ""
                        font.family: Theme.fontFamily
                        font.pixelSize: 12
                        color: Theme.colors.textMuted
                    }
                }
                AppIcon {
                    visible: rowItem.compact
                    glyph: IconHelper.getLucideIcon("chevron-right")
                    size: 18
                    color: rowItem.enabled ? Theme.colors.textSecondary : "transparent"
                }
            }

            RowLayout {
                visible: !rowItem.compact
                Layout.fillWidth: true
                spacing: 12
                ColumnLayout {
                    spacing: 2
                    Text {
                        textFormat: Text.PlainText
                        text: "Direction"
                        font.family: Theme.fontFamily
                        font.pixelSize: 12
                        color: Theme.colors.textMuted
                    }
                    Text {
                        objectName: "rowDirection"
                        textFormat: Text.PlainText
                        text: rowItem.row.directionText ?? ""
                        font.family: Theme.fontFamily
                        font.pixelSize: 13
                        font.weight: Font.DemiBold
                        color: rowItem.directionTint
                    }
                }
                Item { Layout.fillWidth: true }
                ColumnLayout {
                    spacing: 2
                    Text {
                        Layout.alignment: Qt.AlignRight
                        textFormat: Text.PlainText
                        text: "Updated"
                        font.family: Theme.fontFamily
                        font.pixelSize: 12
                        color: Theme.colors.textMuted
                    }
                    Text {
                        objectName: "rowUpdated"
                        Layout.alignment: Qt.AlignRight
                        textFormat: Text.PlainText
                        text: rowItem.row.updated ?? "-"
                        font.family: Theme.fontFamily
                        font.pixelSize: 13
                        color: Theme.colors.textSecondary
                    }
                }
            }
    }
}
