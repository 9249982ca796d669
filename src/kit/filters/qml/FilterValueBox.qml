pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit

// The box of the current working values at the foot of the filter sheet: one chip per
// value in its colour, each with a close mark that clears it.
//   filter   the sheet's FilterSheetController
Rectangle {
    id: box

    required property FilterSheetController filter

    objectName: "filterValueBox"
    implicitHeight: content.implicitHeight + 20
    radius: Theme.radiusMedium
    color: Theme.withOpacity(Theme.colors.accent, Theme.dark ? 0.12 : 0.06)
    border.width: 1
    border.color: Theme.withOpacity(Theme.colors.accent, 0.25)

    ColumnLayout {
        id: content
        anchors.fill: parent
        anchors.margins: 10
        spacing: 0

        Flow {
            Layout.fillWidth: true
            spacing: 6
            Repeater {
                // By index: a new list of the same length keeps the delegates, and the keyboard focus
                // with them.
                model: box.filter.chips.length
                delegate: Rectangle {
                    id: valueChip

                    required property int index
                    // Empty while a shorter list removes this delegate.
                    readonly property var modelData: box.filter.chips[valueChip.index]
                        ?? ({ key: "", value: "", text: "", color: Theme.colors.primary })

                    objectName: "valueChip:" + valueChip.modelData.key + ":" + valueChip.modelData.value
                    implicitWidth: chipRow.implicitWidth + 16
                    implicitHeight: 28
                    radius: 14
                    color: Theme.withOpacity(valueChip.modelData.color, Theme.dark ? 0.22 : 0.12)
                    border.width: 1
                    border.color: Theme.withOpacity(valueChip.modelData.color, 0.5)
                    Row {
                        id: chipRow
                        anchors.centerIn: parent
                        spacing: 4
                        AppText {
                            objectName: "valueChipText"
                            anchors.verticalCenter: parent.verticalCenter
                            style: Theme.text.labelSmall
                            font.weight: Font.DemiBold
                            color: Theme.colors.textPrimary
                            text: valueChip.modelData.text
                        }
                        AbstractButton {
                            id: removeButton
                            objectName: "removeChip"
                            anchors.verticalCenter: parent.verticalCenter
                            implicitWidth: 18
                            implicitHeight: 18
                            focusPolicy: Qt.StrongFocus
                            Accessible.name: "Remove " + valueChip.modelData.text
                            onClicked: box.filter.removeChip(valueChip.modelData.key, valueChip.modelData.value)
                            contentItem: AppIcon {
                                glyph: IconHelper.getLucideIcon("x")
                                size: 12
                                color: Theme.colors.textSecondary
                            }
                            background: Rectangle {
                                radius: 9
                                color: removeButton.hovered || removeButton.visualFocus ? Theme.colors.hover : "transparent"
                            }
                            HoverHandler { cursorShape: Qt.PointingHandCursor }
                        }
                    }
                }
            }
        }
    }
}
