import QtQuick
import Velto.Kit

// A price on a tint of `color`: "₹" and the amount as a whole number in semi-bold, the
// label in small type under it.
//   label, amount, color
Item {
    id: chip

    property string label
    property real amount
    property color color: Theme.colors.primary

    implicitHeight: column.implicitHeight + 16
    implicitWidth: Math.max(amountText.implicitWidth, labelText.implicitWidth) + 16

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusMedium
        color: Theme.withOpacity(chip.color, Theme.dark ? 0.18 : 0.1)
    }
    Column {
        id: column
        anchors.centerIn: parent
        spacing: 2
        Text {
            id: amountText
            objectName: "priceChipAmount"
            anchors.horizontalCenter: parent.horizontalCenter
            textFormat: Text.PlainText
            text: Money.whole(chip.amount)
            font.family: Theme.fontFamily
            font.pixelSize: 15
            font.weight: Font.DemiBold
            color: chip.color
        }
        Text {
            id: labelText
            anchors.horizontalCenter: parent.horizontalCenter
            textFormat: Text.PlainText
            text: chip.label
            font.family: Theme.fontFamily
            font.pixelSize: 11
            color: Theme.colors.textSecondary
        }
    }
}
