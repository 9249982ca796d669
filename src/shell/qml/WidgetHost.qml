import QtQuick
import QtQuick.Controls
import Velto.Shell

// Shows what WidgetHelper asks for: floating snack bars along the bottom edge (one at a
// time, in order), confirmation dialogs, and a child in a dialog on wide windows or in a
// bottom sheet on narrow ones. Place one in the root window, filling it, above the pages.
Item {
    id: host

    // How long each snack bar stays, in milliseconds.
    property int toastDuration: 4000
    property var queuedToasts: []

    Component.onCompleted: WidgetHelper.registerHost(host)

    function showNextToast() {
        if (host.queuedToasts.length === 0) {
            toast.shown = false
            return
        }
        const next = host.queuedToasts.shift()
        toast.message = next.message
        toast.kind = next.kind
        toast.shown = true
        toastTimer.restart()
    }

    // A text button whose label takes its own colour.
    component AnswerButton: AppButton {
        id: answerButton

        property color labelColour

        kind: "text"
        contentItem: Text {
            text: answerButton.text
            font: answerButton.font
            color: answerButton.labelColour
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    Connections {
        target: WidgetHelper

        function onToastRequested(message: string, kind: string) {
            host.queuedToasts.push({ message: message, kind: kind })
            if (!toast.shown)
                host.showNextToast()
        }

        function onConfirmRequested(id: int, title: string, message: string) {
            confirmComponent.createObject(host, { requestId: id, title: title, text: message })
        }

        function onTextRequested(id: int, title: string, hint: string) {
            textComponent.createObject(host, { requestId: id, title: title, hint: hint })
        }

        function onPresentRequested(child: Component) {
            const frame = WidgetHelper.usesDialog(host.width) ? dialogComponent : sheetComponent
            frame.createObject(host, { child: child })
        }
    }

    Rectangle {
        id: toast

        property string message
        property string kind
        property bool shown: false

        objectName: "toast"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 15
        anchors.rightMargin: 15
        anchors.bottomMargin: 10
        height: toastText.implicitHeight + 2 * 14
        radius: Theme.radiusMedium
        color: WidgetHelper.toastColor(toast.kind, Theme.data)
        visible: toast.shown

        Text {
            id: toastText
            objectName: "toastText"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.leftMargin: Theme.spacingMedium
            anchors.rightMargin: Theme.spacingMedium
            text: toast.message
            color: WidgetHelper.toastTextColor(toast.kind, Theme.data)
            font.family: Theme.fontFamily
            font.pixelSize: 14
            wrapMode: Text.WordWrap
        }

        Timer {
            id: toastTimer
            interval: host.toastDuration
            onTriggered: host.showNextToast()
        }
    }

    Component {
        id: confirmComponent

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
                AnswerButton {
                    objectName: "confirmCancel"
                    text: "Cancel"
                    labelColour: Theme.scheme.error
                    onClicked: {
                        WidgetHelper.answerConfirm(confirmDialog.requestId, false)
                        confirmDialog.close()
                    }
                }
                AnswerButton {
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
    }

    Component {
        id: textComponent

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
                AnswerButton {
                    objectName: "textDialogCancel"
                    text: "Cancel"
                    Accessible.name: "Cancel"
                    labelColour: Theme.colors.textSecondary
                    onClicked: textDialog.close()
                }
                AnswerButton {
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
    }

    Component {
        id: dialogComponent

        AppDialog {
            id: presentDialog

            property Component child

            objectName: "presentDialog"
            Component.onCompleted: presentDialog.open()
            // 700 by 600, kept 50 clear of every window edge.
            width: Math.min(700, presentDialog.parent.width - 2 * 50)
            height: Math.min(600, presentDialog.parent.height - 2 * 50)
            padding: 0
            topPadding: 0
            contentItem: Loader {
                objectName: "presentContent"
                sourceComponent: presentDialog.child
            }
            onClosed: presentDialog.destroy()
        }
    }

    Component {
        id: sheetComponent

        AppSheet {
            id: sheet

            property Component child

            objectName: "presentSheet"
            Component.onCompleted: sheet.open()
            modal: true
            // Grows with its content up to the full height of the window.
            height: Math.min(sheet.parent.height, sheet.implicitHeight)
            contentItem: Loader {
                objectName: "presentContent"
                sourceComponent: sheet.child
            }
            onClosed: sheet.destroy()
        }
    }
}
