import QtQuick
import QtQuick.Controls
import Velto.Shell

// The confirmation WidgetHelper asks for. Made by WidgetHost on request.
AppDialog {
    id: confirmDialog

    property int requestId

    objectName: "confirmDialog"
    Component.onCompleted: confirmDialog.open()
    // A button's answer comes first; any other way of closing answers nothing.
    onClosed: {
        WidgetHelper.dismissConfirm(confirmDialog.requestId)
        confirmDialog.destroy()
    }
    footer: DialogButtonBox {
        alignment: Qt.AlignRight
        background: null
        WidgetAnswerButton {
            objectName: "confirmCancel"
            text: "Cancel"
            labelColour: Theme.scheme.error
            onClicked: {
                WidgetHelper.answerConfirm(confirmDialog.requestId, false)
                confirmDialog.close()
            }
        }
        WidgetAnswerButton {
            objectName: "confirmOk"
            text: "Confirm"
            labelColour: Theme.scheme.primary
            onClicked: {
                WidgetHelper.answerConfirm(confirmDialog.requestId, true)
                confirmDialog.close()
            }
        }
    }
}
