import QtQuick
import QtQuick.Layouts
import Velto.Kit

// How the settlement's amount was reached. In a window wider than 600 px, boxes in rows
// of equal cells (the commission on the platform's collections on its own row while the
// card is 480 px wide or less inside); else a list ending in the net settlement, in the
// success colour or, when negative, the error colour.
//   view    the settlement's texts (LabSettlementDetailScreenController.view)
//   boxes   the box form
SettlementCard {
    id: card

    property var view: ({})
    property bool boxes: true
    readonly property real innerWidth: card.width - 2 * card.padding

    objectName: "breakdownSection"
    icon: IconHelper.getLucideIcon("banknote")
    title: "Financial Breakdown"
    tint: Theme.colors.success

    // A labelled value box.
    component Box: Rectangle {
        id: box
        required property string label
        required property string value
        required property string glyphName
        objectName: "box:" + box.label
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        implicitHeight: boxColumn.implicitHeight + 24
        radius: 10
        color: Theme.withOpacity(Theme.colors.border, Theme.dark ? 0.12 : 0.06)
        border.width: 1
        border.color: Theme.withOpacity(Theme.colors.border, Theme.dark ? 0.5 : 0.18)
        ColumnLayout {
            id: boxColumn
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.margins: 12
            spacing: 6
            RowLayout {
                spacing: 6
                AppIcon {
                    glyph: IconHelper.getLucideIcon(box.glyphName)
                    size: 14
                    color: Theme.colors.textMuted
                }
                Text {
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: box.label
                    elide: Text.ElideRight
                    font.family: Theme.fontFamily
                    font.pixelSize: 12
                    color: Theme.colors.textMuted
                }
            }
            Text {
                objectName: "boxValue"
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: box.value
                elide: Text.ElideRight
                font.family: Theme.fontFamily
                font.pixelSize: 17
                font.weight: Font.Bold
                color: Theme.colors.textSecondary
            }
        }
    }

    ColumnLayout {
        objectName: "breakdownBoxes"
        visible: card.boxes
        Layout.fillWidth: true
        spacing: 12
        RowLayout {
            objectName: card.innerWidth > 480 ? "boxRowWide" : "boxRowNarrow"
            Layout.fillWidth: true
            spacing: 16
            Box { label: "Velto collected"; value: card.view.veltoCollected ?? "-"; glyphName: "wallet" }
            Box {
                visible: card.innerWidth > 480
                label: "Commission"; value: card.view.veltoCommission ?? "-"; glyphName: "percent"
            }
            Box { label: "Net payable to lab"; value: card.view.netPayable ?? "-"; glyphName: "banknote" }
        }
        RowLayout {
            objectName: "boxRowCommission"
            visible: card.innerWidth <= 480
            Layout.fillWidth: true
            spacing: 16
            Box { label: "Commission"; value: card.view.veltoCommission ?? "-"; glyphName: "percent" }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 16
            Box { label: "Lab collected"; value: card.view.labCollected ?? "-"; glyphName: "building-2" }
            Box { label: "Commission"; value: card.view.labCommission ?? "-"; glyphName: "percent" }
            Box { label: "Net settlement"; value: card.view.netSettlement ?? "-"; glyphName: "receipt" }
        }
    }

    ColumnLayout {
        objectName: "breakdownList"
        visible: !card.boxes
        Layout.fillWidth: true
        spacing: 8
        ValueRow {
            Layout.fillWidth: true
            icon: IconHelper.getLucideIcon("wallet")
            label: "Velto collected"
            value: card.view.veltoCollected ?? "-"
        }
        ValueRow {
            Layout.fillWidth: true
            icon: IconHelper.getLucideIcon("percent")
            label: "Commission (Velto collected)"
            value: card.view.veltoCommission ?? "-"
        }
        ValueRow {
            Layout.fillWidth: true
            icon: IconHelper.getLucideIcon("banknote")
            label: "Net payable to lab"
            value: card.view.netPayable ?? "-"
            valueColor: Theme.colors.success
        }
        ValueRow {
            Layout.fillWidth: true
            icon: IconHelper.getLucideIcon("building-2")
            label: "Lab collected"
            value: card.view.labCollected ?? "-"
        }
        ValueRow {
            Layout.fillWidth: true
            icon: IconHelper.getLucideIcon("percent")
            label: "Commission (Lab collected)"
            value: card.view.labCommission ?? "-"
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.colors.divider
        }
        ValueRow {
            Layout.fillWidth: true
            icon: IconHelper.getLucideIcon("receipt")
            label: "Net settlement amount"
            value: card.view.netSettlement ?? "-"
            valueName: "netSettlementListValue"
            valueColor: card.view.netNegative === true ? Theme.colors.error : Theme.colors.success
        }
    }
}
