pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit
import Velto.Catalogue

// The Mapping tab: the lab's mapping of the test in one card, or the invitation to map it.
// The switch shows the mapping's state until the page loads again.
//   mapping     SingleTestScreenController.mapping
//   busy        a switch is under way
//   palette     SingleTestScreenController.palette
//   toggled(), edited()   the switch, and "Add Mapping" / "Edit"
Item {
    id: tab

    property var mapping: ({})
    property bool busy: false
    property var palette: ({})
    readonly property bool mapped: tab.mapping.mapped === true

    signal toggled()
    signal edited()

    // A heading with a count badge.
    component CountHeading: RowLayout {
        id: heading
        required property string title
        required property string badge
        spacing: 8
        Text {
            textFormat: Text.PlainText
            text: heading.title
            font.family: Theme.fontFamily
            font.pixelSize: 15
            font.weight: Font.DemiBold
            color: Theme.colors.textPrimary
        }
        Rectangle {
            implicitWidth: badgeText.implicitWidth + 12
            implicitHeight: badgeText.implicitHeight + 4
            radius: 8
            color: Theme.withOpacity(Theme.colors.primary, 0.12)
            Text {
                id: badgeText
                anchors.centerIn: parent
                textFormat: Text.PlainText
                text: heading.badge
                font.family: Theme.fontFamily
                font.pixelSize: 11
                color: Theme.ink.primary
            }
        }
    }

    // A label and its value on one row.
    component ValueLine: RowLayout {
        id: line
        required property string label
        required property string value
        required property color tint
        property string valueName
        spacing: 8
        Text {
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: line.label
            font.family: Theme.fontFamily
            font.pixelSize: 14
            color: Theme.colors.textSecondary
        }
        Text {
            objectName: line.valueName
            textFormat: Text.PlainText
            text: line.value
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.weight: Font.DemiBold
            color: line.tint
        }
    }

    // A bordered frame around rows; a row other than the first draws a divider above it.
    component ListFrame: Rectangle {
        default property alias rows: frameColumn.data
        implicitHeight: frameColumn.implicitHeight
        radius: Theme.radiusMedium
        color: "transparent"
        border.width: 1
        border.color: Theme.colors.border
        Column {
            id: frameColumn
            width: parent.width
        }
    }

    implicitHeight: card.implicitHeight + 32

    Rectangle {
        id: card
        x: 16
        y: 16
        width: tab.width - 32
        implicitHeight: body.implicitHeight + 32
        radius: Theme.radiusLarge
        color: Theme.colors.card
        border.width: 1
        border.color: Theme.colors.border

        ColumnLayout {
            id: body
            x: 16
            y: 16
            width: card.width - 32
            spacing: 14

            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                Text {
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: "Mapping Details"
                    elide: Text.ElideRight
                    font.family: Theme.fontFamily
                    font.pixelSize: 17
                    font.weight: Font.DemiBold
                    color: Theme.colors.textPrimary
                }
                AppButton {
                    objectName: "mappingAdd"
                    visible: !tab.mapped
                    text: "Add Mapping"
                    Accessible.name: "Add Mapping"
                    onClicked: tab.edited()
                }
                Switch {
                    objectName: "mappingSwitch"
                    visible: tab.mapped
                    enabled: !tab.busy
                    // Shows the mapping's state, not the press, until the page loads again.
                    checked: tab.mapping.active === true
                    Accessible.name: "Mapping active"
                    onToggled: {
                        checked = Qt.binding(() => tab.mapping.active === true)
                        tab.toggled()
                    }
                }
                AppButton {
                    objectName: "mappingEdit"
                    visible: tab.mapped
                    kind: "outlined"
                    text: "Edit"
                    Accessible.name: "Edit mapping"
                    onClicked: tab.edited()
                }
            }

            // Not mapped yet.
            ColumnLayout {
                visible: !tab.mapped
                Layout.fillWidth: true
                Layout.topMargin: 16
                Layout.bottomMargin: 16
                spacing: 8
                AppIcon {
                    Layout.alignment: Qt.AlignHCenter
                    glyph: IconHelper.getLucideIcon("link")
                    size: 40
                    color: Theme.colors.textMuted
                }
                Text {
                    objectName: "notMappedTitle"
                    Layout.alignment: Qt.AlignHCenter
                    textFormat: Text.PlainText
                    text: "This test is not mapped yet"
                    font.family: Theme.fontFamily
                    font.pixelSize: 16
                    font.weight: Font.DemiBold
                    color: Theme.colors.textPrimary
                }
                Text {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                    text: "Add mapping to set pricing and enable this test for orders"
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                    color: Theme.colors.textSecondary
                }
            }

            ValueLine {
                visible: tab.mapped
                Layout.fillWidth: true
                label: "Status"
                value: tab.mapping.statusText ?? ""
                tint: tab.mapping.statusColor ?? Theme.colors.textPrimary
                valueName: "mappingStatus"
            }
            ValueLine {
                visible: tab.mapped
                Layout.fillWidth: true
                label: "Reporting Time"
                value: tab.mapping.reportingTime ?? ""
                tint: tab.palette.blue
                valueName: "mappingReportingTime"
            }

            Rectangle { visible: tab.mapped; Layout.fillWidth: true; height: 1; color: Theme.colors.divider }
            Text {
                visible: tab.mapped
                textFormat: Text.PlainText
                text: "Service Types & Pricing"
                font.family: Theme.fontFamily
                font.pixelSize: 15
                font.weight: Font.DemiBold
                color: Theme.colors.textPrimary
            }
            Text {
                objectName: "pricingEmpty"
                visible: tab.mapped && (tab.mapping.pricingEmpty ?? "") !== ""
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: tab.mapping.pricingEmpty ?? ""
                font.family: Theme.fontFamily
                font.pixelSize: 13
                color: Theme.colors.textSecondary
            }
            Repeater {
                model: tab.mapped ? tab.mapping.pricingCards : []
                delegate: Rectangle {
                    id: pricing
                    required property var modelData
                    objectName: "pricingCard:" + pricing.modelData.code
                    Layout.fillWidth: true
                    implicitHeight: pricingColumn.implicitHeight + 24
                    radius: Theme.radiusMedium
                    color: Theme.withOpacity(pricing.modelData.color, Theme.dark ? 0.12 : 0.06)
                    border.width: 1
                    border.color: Theme.withOpacity(pricing.modelData.color, 0.3)
                    ColumnLayout {
                        id: pricingColumn
                        x: 12
                        y: 12
                        width: pricing.width - 24
                        spacing: 10
                        RowLayout {
                            Layout.fillWidth: true
                            spacing: 8
                            Rectangle { width: 8; height: 8; radius: 4; color: pricing.modelData.color }
                            Text {
                                Layout.fillWidth: true
                                textFormat: Text.PlainText
                                text: pricing.modelData.title
                                elide: Text.ElideRight
                                font.family: Theme.fontFamily
                                font.pixelSize: 14
                                font.weight: Font.DemiBold
                                color: pricing.modelData.color
                            }
                            Rectangle {
                                visible: pricing.modelData.priority !== ""
                                implicitWidth: priorityText.implicitWidth + 12
                                implicitHeight: priorityText.implicitHeight + 4
                                radius: 8
                                color: Theme.withOpacity(tab.palette.grey, 0.15)
                                Text {
                                    id: priorityText
                                    anchors.centerIn: parent
                                    textFormat: Text.PlainText
                                    text: pricing.modelData.priority
                                    font.family: Theme.fontFamily
                                    font.pixelSize: 11
                                    color: Theme.colors.textSecondary
                                }
                            }
                        }
                        RowLayout {
                            Layout.fillWidth: true
                            spacing: 8
                            PriceChip {
                                objectName: "basePrice"
                                Layout.fillWidth: true
                                Layout.preferredWidth: 1
                                label: "Base"
                                amount: pricing.modelData.base
                                color: tab.palette.grey
                            }
                            PriceChip {
                                objectName: "offerPrice"
                                visible: pricing.modelData.showOffer
                                Layout.fillWidth: true
                                Layout.preferredWidth: 1
                                label: "Offer"
                                amount: pricing.modelData.offer
                                color: tab.palette.green
                            }
                            PriceChip {
                                objectName: "effectivePrice"
                                Layout.fillWidth: true
                                Layout.preferredWidth: 1
                                label: "Effective"
                                amount: pricing.modelData.effective
                                color: Theme.colors.primary
                            }
                        }
                    }
                }
            }

            Rectangle {
                visible: tab.mapped && tab.mapping.parameters.length > 0
                Layout.fillWidth: true
                height: 1
                color: Theme.colors.divider
            }
            CountHeading {
                objectName: "mappingParameters"
                visible: tab.mapped && tab.mapping.parameters.length > 0
                title: "Parameters"
                badge: tab.mapping.parametersBadge ?? ""
            }
            ListFrame {
                id: parameterFrame
                visible: tab.mapped && tab.mapping.parameters.length > 0
                Layout.fillWidth: true
                Repeater {
                    model: tab.mapped ? tab.mapping.parameters : []
                    delegate: Item {
                        id: parameterLine
                        required property var modelData
                        required property int index
                        width: parameterFrame.width
                        height: 40
                        Rectangle {
                            visible: parameterLine.index > 0
                            width: parent.width
                            height: 1
                            color: Theme.colors.divider
                        }
                        RowLayout {
                            anchors.fill: parent
                            anchors.leftMargin: 12
                            anchors.rightMargin: 12
                            spacing: 8
                            Rectangle { width: 6; height: 6; radius: 3; color: Theme.colors.primary }
                            Text {
                                Layout.fillWidth: true
                                textFormat: Text.PlainText
                                text: parameterLine.modelData.name
                                elide: Text.ElideRight
                                font.family: Theme.fontFamily
                                font.pixelSize: 14
                                color: Theme.colors.textPrimary
                            }
                            Rectangle {
                                visible: parameterLine.modelData.calculated === true
                                implicitWidth: calculatedText.implicitWidth + 12
                                implicitHeight: calculatedText.implicitHeight + 4
                                radius: 8
                                color: Theme.withOpacity(tab.palette.purple, 0.14)
                                Text {
                                    id: calculatedText
                                    anchors.centerIn: parent
                                    textFormat: Text.PlainText
                                    text: "Calculated"
                                    font.family: Theme.fontFamily
                                    font.pixelSize: 11
                                    color: tab.palette.purple
                                }
                            }
                        }
                    }
                }
            }

            Rectangle {
                visible: tab.mapped && tab.mapping.instructions.length > 0
                Layout.fillWidth: true
                height: 1
                color: Theme.colors.divider
            }
            CountHeading {
                objectName: "mappingInstructions"
                visible: tab.mapped && tab.mapping.instructions.length > 0
                title: "Instructions"
                badge: tab.mapping.instructionsBadge ?? ""
            }
            ListFrame {
                id: instructionFrame
                visible: tab.mapped && tab.mapping.instructions.length > 0
                Layout.fillWidth: true
                Repeater {
                    model: tab.mapped ? tab.mapping.instructions : []
                    delegate: Item {
                        id: instructionLine
                        required property string modelData
                        required property int index
                        width: instructionFrame.width
                        implicitHeight: instructionText.implicitHeight + 20
                        height: implicitHeight
                        Rectangle {
                            visible: instructionLine.index > 0
                            width: parent.width
                            height: 1
                            color: Theme.colors.divider
                        }
                        AppIcon {
                            x: 12
                            anchors.verticalCenter: parent.verticalCenter
                            glyph: IconHelper.getLucideIcon("info")
                            size: 16
                            color: Theme.ink.info
                        }
                        Text {
                            id: instructionText
                            x: 36
                            anchors.verticalCenter: parent.verticalCenter
                            width: instructionLine.width - 48
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            text: instructionLine.modelData
                            font.family: Theme.fontFamily
                            font.pixelSize: 14
                            color: Theme.colors.textPrimary
                        }
                    }
                }
            }
        }
    }
}
