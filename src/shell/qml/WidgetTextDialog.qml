import QtQuick
import QtQuick.Controls
import Velto.Shell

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
        placeholderText: textDialog.hint
        placeholderTextColor: Theme.colors.textHint
        wrapMode: TextArea.Wrap
        font.family: Theme.fontFamily
        font.pixelSize: 14
        color: Theme.colors.textPrimary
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
