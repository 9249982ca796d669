import QtQuick
import QtQuick.Layouts
import Velto.Kit
import Velto.Orders

// One line of the payment breakdown: the label at the left, the amount at the right. A
// negative amount is a deduction and always reads in the success colour.
RowLayout {
    id: row

    property string label
    property real amount
    property color color: Theme.colors.textPrimary
    property bool bold: false

    spacing: Theme.spacingSmall

    Text {
        textFormat: Text.PlainText
        Layout.fillWidth: true
        text: row.label
        font.family: Theme.fontFamily
        font.pixelSize: 13
        color: Theme.colors.textSecondary
        elide: Text.ElideRight
    }
    Text {
        objectName: "breakdownAmount"
        textFormat: Text.PlainText
        text: Money.format(row.amount)
        font.family: Theme.fontFamily
        font.pixelSize: 14
        font.weight: row.bold ? Font.Bold : Font.DemiBold
        color: row.amount < 0 ? Theme.ink.success : row.color
    }
}
