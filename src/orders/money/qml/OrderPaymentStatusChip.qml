import QtQuick
import QtQuick.Layouts
import Velto.Kit
import Velto.Orders

// A paid or outstanding figure: the label over the amount, in the chip's tone on a
// light tint of it.
Rectangle {
    id: chip

    property string label
    property real amount
    property color tone: Theme.colors.success

    implicitHeight: column.implicitHeight + 2 * 10
    radius: Theme.radiusSmall
    color: Theme.withOpacity(chip.tone, 0.1)
    border.color: Theme.withOpacity(chip.tone, 0.2)

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 10
        spacing: 2
        Text {
            textFormat: Text.PlainText
            text: chip.label
            font.family: Theme.fontFamily
            font.pixelSize: 11
            color: chip.tone
        }
        Text {
            objectName: "chipAmount"
            textFormat: Text.PlainText
            text: Money.format(chip.amount)
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.bold: true
            color: chip.tone
        }
    }
}
