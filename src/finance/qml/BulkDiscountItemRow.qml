pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Velto.Kit

// One mapping a discount changed: the test with its service type and id pills, and on
// the right the percentage off, the new offer and effective prices and, struck through,
// the prices they replaced.
//   item (discount_text::item's map)
Item {
    id: row

    required property var item
    property real inset: 16

    objectName: "itemRow:" + (row.item.title ?? "")
    implicitHeight: content.implicitHeight + 24

    RowLayout {
        id: content
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: row.inset
        anchors.rightMargin: row.inset
        anchors.topMargin: 12
        spacing: 12

        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            spacing: 6
            AppText {
                objectName: "itemTitle"
                Layout.fillWidth: true
                elide: Text.ElideRight
                maximumLineCount: 1
                style: Theme.text.bodyMedium
                font.weight: Font.DemiBold
                text: row.item.title ?? ""
            }
            Flow {
                Layout.fillWidth: true
                spacing: 6
                Repeater {
                    model: row.item.pills ?? []
                    delegate: Rectangle {
                        id: pill
                        required property string modelData
                        implicitWidth: pillText.implicitWidth + 14
                        implicitHeight: pillText.implicitHeight + 4
                        radius: height / 2
                        color: Theme.withOpacity(Theme.scheme.primaryContainer, 0.4)
                        Text {
                            id: pillText
                            anchors.centerIn: parent
                            textFormat: Text.PlainText
                            font.family: Theme.fontFamily
                            font.pixelSize: 11
                            color: Theme.colors.textPrimary
                            text: pill.modelData
                        }
                    }
                }
            }
        }

        ColumnLayout {
            Layout.alignment: Qt.AlignTop | Qt.AlignRight
            spacing: 2
            AppText {
                objectName: "itemPercent"
                visible: text.length > 0
                Layout.alignment: Qt.AlignRight
                style: Theme.text.bodySmall
                font.weight: Font.Bold
                color: Theme.ink.primary
                text: row.item.percent ?? ""
            }
            AppText {
                objectName: "itemOffer"
                Layout.alignment: Qt.AlignRight
                style: Theme.text.bodySmall
                font.weight: Font.DemiBold
                color: Theme.colors.textPrimary
                text: row.item.offer ?? ""
            }
            AppText {
                objectName: "itemOfferWas"
                visible: text.length > 0
                Layout.alignment: Qt.AlignRight
                style: Theme.text.bodySmall
                font.strikeout: true
                color: Theme.colors.textSecondary
                text: row.item.offerWas ?? ""
            }
            AppText {
                objectName: "itemEffective"
                Layout.alignment: Qt.AlignRight
                style: Theme.text.bodySmall
                color: Theme.colors.textSecondary
                text: row.item.effective ?? ""
            }
            AppText {
                objectName: "itemEffectiveWas"
                visible: text.length > 0
                Layout.alignment: Qt.AlignRight
                style: Theme.text.bodySmall
                font.strikeout: true
                color: Theme.colors.textSecondary
                text: row.item.effectiveWas ?? ""
            }
        }
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: Theme.withOpacity(Theme.scheme.outlineVariant, 0.5)
    }
}
