pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Velto.Kit
import Velto.Catalogue

// The Overview tab: the quick facts as tiles, the test's details as label/value rows, and
// its overview, uses and pre-test information as text cards.
//   overview    SingleTestScreenController.overview
//   palette     SingleTestScreenController.palette
//   isDesktop, isTablet   the window's class (3, 2 or 1 tile columns)
Item {
    id: tab

    property var overview: ({})
    property var palette: ({})
    property bool isDesktop: false
    property bool isTablet: false
    readonly property int inset: tab.isDesktop ? 24 : 16
    readonly property int columns: tab.isDesktop ? 3 : tab.isTablet ? 2 : 1

    implicitHeight: column.implicitHeight + 2 * tab.inset

    Column {
        id: column
        x: tab.inset
        y: tab.inset
        width: tab.width - 2 * tab.inset
        spacing: 16

        SectionCard {
            objectName: "quickInformation"
            width: column.width
            title: "Quick Information"
            icon: IconHelper.getLucideIcon("info")
            color: Theme.colors.primary

            Grid {
                id: tiles
                readonly property real tileWidth: (width - (tab.columns - 1) * 12) / tab.columns
                width: parent.width
                columns: tab.columns
                spacing: 12
                Repeater {
                    model: tab.overview.tiles ?? []
                    delegate: InfoTile {
                        required property var modelData
                        objectName: "infoTile:" + modelData.label
                        width: tiles.tileWidth
                        // Three times as wide as high, within reason on a wide phone.
                        height: Math.min(tiles.tileWidth / 3, 72)
                        label: modelData.label
                        value: modelData.value
                        color: modelData.color
                    }
                }
            }
        }

        SectionCard {
            objectName: "testDetails"
            visible: (tab.overview.details ?? []).length > 0
            width: column.width
            title: "Test Details"
            icon: IconHelper.getLucideIcon("clipboard-list")
            color: tab.palette.teal

            Repeater {
                model: tab.overview.details ?? []
                delegate: RowLayout {
                    id: detail
                    required property var modelData
                    objectName: "detailRow:" + detail.modelData.label
                    width: parent ? parent.width : 0
                    spacing: 12
                    Text {
                        Layout.preferredWidth: 140
                        Layout.alignment: Qt.AlignTop
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        text: detail.modelData.label
                        font.family: Theme.fontFamily
                        font.pixelSize: 13
                        color: Theme.colors.textSecondary
                    }
                    Text {
                        objectName: "detailValue"
                        visible: detail.modelData.chips.length === 0
                        Layout.fillWidth: true
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        text: detail.modelData.value
                        font.family: Theme.fontFamily
                        font.pixelSize: 13
                        font.weight: Font.Medium
                        color: Theme.colors.textPrimary
                    }
                    Flow {
                        visible: detail.modelData.chips.length > 0
                        Layout.fillWidth: true
                        spacing: 6
                        Repeater {
                            model: detail.modelData.chips
                            delegate: Rectangle {
                                id: contra
                                required property string modelData
                                implicitWidth: contraText.implicitWidth + 14
                                implicitHeight: contraText.implicitHeight + 6
                                radius: 10
                                color: Theme.withOpacity(tab.palette.red, 0.12)
                                Text {
                                    id: contraText
                                    anchors.centerIn: parent
                                    textFormat: Text.PlainText
                                    text: contra.modelData
                                    font.family: Theme.fontFamily
                                    font.pixelSize: 12
                                    color: tab.palette.red
                                }
                            }
                        }
                    }
                }
            }
        }

        Repeater {
            model: tab.overview.sections ?? []
            delegate: SectionCard {
                id: section
                required property var modelData
                objectName: "overviewSection:" + section.modelData.title
                width: column.width
                title: section.modelData.title
                icon: section.modelData.glyph
                color: section.modelData.color
                Text {
                    width: parent.width
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    text: section.modelData.text
                    font.family: Theme.fontFamily
                    font.pixelSize: 15
                    lineHeight: 1.6
                    color: Theme.colors.textPrimary
                }
            }
        }
    }
}
