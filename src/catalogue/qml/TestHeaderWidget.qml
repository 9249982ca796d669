pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Velto.Kit

// The head of a test's page: its icon on a gradient tile, the lab's name for it (with the
// master name under it), its chips, the edit button of a mapped test and the price of each
// service type the mapping prices.
//   header      SingleTestScreenController.header
//   isDesktop   more room and a larger tile
//   edit()      the edit button
Item {
    id: head

    property var header: ({})
    property bool isDesktop: false
    readonly property int pad: head.isDesktop ? 24 : 16

    signal edit()

    implicitHeight: content.implicitHeight + 2 * head.pad

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Theme.withOpacity(Theme.colors.primary, Theme.dark ? 0.16 : 0.06) }
            GradientStop { position: 1; color: Theme.withOpacity(Theme.colors.secondary, Theme.dark ? 0.12 : 0.04) }
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.colors.border
    }

    ColumnLayout {
        id: content
        x: head.pad
        y: head.pad
        width: head.width - 2 * head.pad
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            spacing: 14

            Rectangle {
                id: tile
                readonly property int side: head.isDesktop ? 64 : 52
                Layout.alignment: Qt.AlignTop
                implicitWidth: tile.side
                implicitHeight: tile.side
                radius: Theme.radiusMedium
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: Theme.colors.primary }
                    GradientStop { position: 1; color: Theme.colors.secondary }
                }
                AppIcon {
                    anchors.centerIn: parent
                    // Nothing to draw until the first test is shown.
                    iconData: head.header.icon !== undefined ? head.header.icon : IconHelper.getAppIconData("", "")
                    size: tile.side * 0.5
                    color: "white"
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 4
                Text {
                    objectName: "testHeaderName"
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    text: head.header.name ?? ""
                    font.family: Theme.fontFamily
                    font.pixelSize: head.isDesktop ? 22 : 18
                    font.weight: Font.Bold
                    color: Theme.colors.textPrimary
                }
                Text {
                    objectName: "testMappedFrom"
                    visible: text !== ""
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    text: head.header.mappedFrom ?? ""
                    font.family: Theme.fontFamily
                    font.pixelSize: 12
                    font.italic: true
                    color: Theme.colors.textSecondary
                }
                Flow {
                    Layout.fillWidth: true
                    Layout.topMargin: 4
                    spacing: 6
                    Repeater {
                        model: head.header.chips ?? []
                        delegate: Rectangle {
                            id: chip
                            required property var modelData
                            objectName: "headerChip:" + chip.modelData.text
                            implicitWidth: chipRow.implicitWidth + 16
                            implicitHeight: chipRow.implicitHeight + 6
                            radius: height / 2
                            color: Theme.withOpacity(chip.modelData.color, Theme.dark ? 0.2 : 0.12)
                            Row {
                                id: chipRow
                                anchors.centerIn: parent
                                spacing: 5
                                Rectangle {
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 6
                                    height: 6
                                    radius: 3
                                    color: chip.modelData.color
                                }
                                Text {
                                    textFormat: Text.PlainText
                                    text: chip.modelData.text
                                    font.family: Theme.fontFamily
                                    font.pixelSize: 11
                                    font.weight: Font.DemiBold
                                    color: chip.modelData.color
                                }
                            }
                        }
                    }
                }
            }

            ToolIconButton {
                objectName: "headerEdit"
                Layout.alignment: Qt.AlignTop
                visible: head.header.canEdit === true
                glyph: IconHelper.getLucideIcon("edit")
                label: "Edit Mapping"
                color: Theme.colors.primary
                onClicked: head.edit()
            }
        }

        Flow {
            objectName: "headerPrices"
            visible: (head.header.priceChips ?? []).length > 0
            Layout.fillWidth: true
            spacing: 8
            Repeater {
                model: head.header.priceChips ?? []
                delegate: Rectangle {
                    id: price
                    required property var modelData
                    objectName: "headerPrice:" + price.modelData.code
                    implicitWidth: priceRow.implicitWidth + 16
                    implicitHeight: priceRow.implicitHeight + 10
                    radius: Theme.radiusMedium
                    color: Theme.withOpacity(price.modelData.color, Theme.dark ? 0.18 : 0.1)
                    border.width: 1
                    border.color: Theme.withOpacity(price.modelData.color, 0.3)
                    Row {
                        id: priceRow
                        anchors.centerIn: parent
                        spacing: 6
                        AppIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            glyph: price.modelData.glyph
                            size: 14
                            color: price.modelData.color
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            textFormat: Text.PlainText
                            text: price.modelData.title
                            font.family: Theme.fontFamily
                            font.pixelSize: 12
                            color: Theme.colors.textPrimary
                        }
                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            implicitWidth: amount.implicitWidth + 10
                            implicitHeight: amount.implicitHeight + 4
                            radius: 6
                            color: price.modelData.color
                            Text {
                                id: amount
                                objectName: "headerPriceAmount"
                                anchors.centerIn: parent
                                textFormat: Text.PlainText
                                text: price.modelData.price
                                font.family: Theme.fontFamily
                                font.pixelSize: 12
                                font.weight: Font.DemiBold
                                color: "white"
                            }
                        }
                    }
                }
            }
        }
    }
}
