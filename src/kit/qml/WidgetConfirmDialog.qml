import QtQuick
import Velto.Kit

// The confirmation WidgetHelper asks for. Made by WidgetHost on request.
ConfirmDialog {
    id: confirmDialog

    property int requestId

    objectName: "confirmDialog"
    Component.onCompleted: confirmDialog.open()
    onAnswered: yes => WidgetHelper.answerConfirm(confirmDialog.requestId, yes)
    // An answer comes first; any other way of closing answers nothing.
    onClosed: {
        WidgetHelper.dismissConfirm(confirmDialog.requestId)
        confirmDialog.destroy()
    }
}
