pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit
import Velto.Finance

// The period card: "Report Period" with the shown report's dates and the download
// control, then the eight presets: a dropdown at 600 px or less, else a row of chips
// that scrolls sideways when it does not fit.
//   controller (LabSalesReportScreenController), compact
SettlementCard {
    id: card

    property LabSalesReportScreenController controller
    property bool compact: false

    objectName: "periodCard"
    icon: IconHelper.getLucideIcon("calendar")
    title: "Report Period"
    subtitle: card.controller ? card.controller.periodText : ""
    trailing: [
        SalesReportDownloadButton {
            compact: card.compact
            exporting: card.controller ? card.controller.exporting : false
            onDownload: card.controller.download()
        }
    ]

    ComboBox {
        id: dropdown
        objectName: "periodDropdown"
        visible: card.compact
        Layout.fillWidth: true
        implicitHeight: 40
        model: card.controller ? card.controller.periodLabels : []
        currentIndex: card.controller ? card.controller.period : -1
        Accessible.name: "Report period"
        onActivated: index => card.controller.changePeriod(index)
        background: Rectangle {
            radius: 20
            color: Theme.withOpacity(Theme.colors.primary, Theme.dark ? 0.16 : 0.07)
            border.width: dropdown.visualFocus ? 2 : 1
            border.color: dropdown.visualFocus ? Theme.colors.borderFocus : Theme.withOpacity(Theme.colors.primary, 0.2)
        }
        contentItem: Text {
            leftPadding: 16
            textFormat: Text.PlainText
            text: dropdown.displayText
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.weight: Font.DemiBold
            color: Theme.ink.primary
        }
        delegate: ItemDelegate {
            id: entry
            required property int index
            required property string modelData
            readonly property bool selected: entry.index === dropdown.currentIndex
            objectName: "periodOption:" + entry.modelData
            width: dropdown.popup.width
            highlighted: dropdown.highlightedIndex === entry.index
            background: Rectangle {
                color: entry.selected ? Theme.withOpacity(Theme.colors.primary, Theme.dark ? 0.2 : 0.1)
                     : entry.highlighted ? Theme.colors.hover : "transparent"
            }
            contentItem: RowLayout {
                spacing: 10
                Text {
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: entry.modelData
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    font.weight: entry.selected ? Font.DemiBold : Font.Normal
                    color: entry.selected ? Theme.ink.primary : Theme.colors.textPrimary
                }
                AppIcon {
                    visible: entry.selected
                    glyph: IconHelper.getLucideIcon("check")
                    size: 16
                    color: Theme.ink.primary
                }
            }
        }
    }

    Flickable {
        objectName: "periodChips"
        visible: !card.compact
        Layout.fillWidth: true
        implicitHeight: chips.implicitHeight
        contentWidth: chips.implicitWidth
        contentHeight: chips.implicitHeight
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Row {
            id: chips
            spacing: 8
            Repeater {
                model: card.controller ? card.controller.periodLabels : []
                delegate: AbstractButton {
                    id: chip
                    required property int index
                    required property string modelData
                    readonly property bool selected: card.controller && card.controller.period === chip.index
                    objectName: "periodChip:" + chip.modelData
                    implicitWidth: chip.contentItem.implicitWidth + 28
                    implicitHeight: 36
                    focusPolicy: Qt.StrongFocus
                    Accessible.name: chip.modelData
                    Accessible.checked: chip.selected
                    onClicked: card.controller.changePeriod(chip.index)
                    HoverHandler { cursorShape: Qt.PointingHandCursor }
                    background: Rectangle {
                        radius: 18
                        color: chip.selected ? "transparent" : Theme.colors.background
                        border.width: chip.visualFocus ? 2 : 1
                        border.color: chip.visualFocus ? Theme.colors.borderFocus
                                    : chip.selected ? Theme.colors.primary
                                    : Theme.withOpacity(Theme.colors.border, Theme.dark ? 0.5 : 0.18)
                        Behavior on border.color { ColorAnimation { duration: 180 } }
                        Rectangle {
                            anchors.fill: parent
                            anchors.margins: 1
                            radius: parent.radius - 1
                            opacity: chip.selected ? 1 : 0
                            Behavior on opacity { NumberAnimation { duration: 180 } }
                            gradient: Gradient {
                                orientation: Gradient.Horizontal
                                GradientStop { position: 0; color: Theme.colors.primary }
                                GradientStop { position: 1; color: Theme.colors.accent }
                            }
                        }
                    }
                    contentItem: Text {
                        textFormat: Text.PlainText
                        text: chip.modelData
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        font.family: Theme.fontFamily
                        font.pixelSize: 13
                        font.weight: chip.selected ? Font.Bold : Font.Medium
                        color: chip.selected ? "white" : Theme.colors.textSecondary
                    }
                }
            }
        }
    }
}
