import QtQuick
import Velto.Kit

// A text button whose label takes its own colour (the answers of WidgetHost's dialogs).
AppButton {
    id: answerButton

    property color labelColour

    kind: "text"
    contentItem: Text {
        textFormat: Text.PlainText
        text: answerButton.text
        font: answerButton.font
        // Readable on the dialog's surface whatever colour the answer is given.
        color: ColorHelper.readable(answerButton.labelColour, Theme.colors.surface)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
