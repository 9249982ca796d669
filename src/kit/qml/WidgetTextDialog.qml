import QtQuick
import QtQuick.Controls
import Velto.Kit

// The text question WidgetHelper asks for, three lines high. Made by WidgetHost on request.
AppDialog {
    id: textDialog

    property int requestId
    property string hint
    readonly property TextArea field: textDialog.contentItem as TextArea

    objectName: "textDialog"
    Component.onCompleted: textDialog.open()
    onOpened: textDialog.field.forceActiveFocus()
    // Confirm answers first; any other way of closing answers nothing.
    onClosed: {
        WidgetHelper.dismissText(textDialog.requestId)
        textDialog.destroy()
    }
    // Three lines high; it grows no further.
    contentItem: TextArea {
        objectName: "textDialogField"
        Accessible.name: textDialog.title
        implicitHeight: 3 * 20 + topPadding + bottomPadding
        wrapMode: TextArea.Wrap
        font.family: Theme.fontFamily
        font.pixelSize: 14
        color: Theme.colors.textPrimary
        // The hint may come from the server (an event's prompt): drawn here as plain text,
        // where the style's placeholder would read markup.
        Text {
            objectName: "textDialogHint"
            x: textDialog.field ? textDialog.field.leftPadding : 0
            y: textDialog.field ? textDialog.field.topPadding : 0
            width: textDialog.field ? textDialog.field.width - textDialog.field.leftPadding
                                      - textDialog.field.rightPadding : 0
            visible: textDialog.field !== null && textDialog.field.length === 0
                     && textDialog.field.preeditText.length === 0
            text: textDialog.hint
            textFormat: Text.PlainText
            font: textDialog.field ? textDialog.field.font : Qt.font({})
            color: Theme.colors.textHint
            elide: Text.ElideRight
        }
        background: Rectangle {
            radius: Theme.radiusMedium
            color: Theme.colors.surface
            border.width: textDialog.field && textDialog.field.activeFocus ? 2 : 1
            border.color: textDialog.field && textDialog.field.activeFocus ? Theme.colors.primary
                                                                           : Theme.colors.border
        }
    }
    footer: DialogButtonBox {
        alignment: Qt.AlignRight
        background: null
        WidgetAnswerButton {
            objectName: "textDialogCancel"
            text: "Cancel"
            Accessible.name: "Cancel"
            labelColour: Theme.colors.textSecondary
            onClicked: textDialog.close()
        }
        WidgetAnswerButton {
            objectName: "textDialogConfirm"
            text: "Confirm"
            Accessible.name: "Confirm"
            labelColour: Theme.colors.primary
            // Blank text answers nothing and keeps the dialog open.
            onClicked: {
                if (WidgetHelper.answerText(textDialog.requestId, textDialog.field.text))
                    textDialog.close()
            }
        }
    }
}
