import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit

// The one confirmation dialog: a title, a message and two answers. It takes the keyboard
// focus when it opens (whoever opens it hands the focus back when it closes, as
// WidgetHost does). Enter or Return presses the focused answer, else the accept answer
// (the default); Esc, a tap outside or close() dismiss it without an answer.
//   title, text                   the question
//   acceptText, rejectText        "Confirm", "Cancel"
//   acceptColour, rejectColour    the labels' colours (primary, error)
//   acceptName, rejectName        the answers' objectNames
//   acceptFilled                  the accept answer as a filled button in acceptColour
//   destructive                   for an answer that deletes or removes: a warning icon
//                                 before the title, the accept answer filled in the error
//                                 colour and the reject answer plain
//   answered(yes)                 an answer, just before the dialog closes
AppDialog {
    id: dialog

    property string acceptText: "Confirm"
    property string rejectText: "Cancel"
    property bool destructive: false
    property color acceptColour: dialog.destructive ? Theme.scheme.error : Theme.scheme.primary
    property color rejectColour: dialog.destructive ? Theme.colors.primary : Theme.scheme.error
    property string acceptName: "confirmOk"
    property string rejectName: "confirmCancel"
    property bool acceptFilled: dialog.destructive

    signal answered(bool yes)

    function answer(yes: bool) {
        dialog.answered(yes)
        dialog.close()
    }

    function pressEnter(event: KeyEvent) {
        event.accepted = true
        dialog.answer(!rejectButton.activeFocus)
    }

    focus: true

    header: RowLayout {
        visible: dialog.title.length > 0
        spacing: 12
        AppIcon {
            objectName: "confirmWarningIcon"
            visible: dialog.destructive
            Layout.leftMargin: Theme.spacingLarge
            Layout.topMargin: Theme.spacingLarge
            glyph: IconHelper.getLucideIcon("alert-triangle")
            size: 24
            color: Theme.scheme.error
        }
        Text {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            Layout.leftMargin: dialog.destructive ? 0 : Theme.spacingLarge
            Layout.rightMargin: Theme.spacingLarge
            Layout.topMargin: Theme.spacingLarge
            text: dialog.title
            font.family: Theme.fontFamily
            font.pixelSize: 20
            font.weight: Font.DemiBold
            font.letterSpacing: 0.5
            color: Theme.colors.textPrimary
            wrapMode: Text.WordWrap
        }
    }

    contentItem: FocusScope { // qmllint disable deferred-property-id
        objectName: "confirmBody"
        focus: true
        implicitWidth: body.implicitWidth
        implicitHeight: body.implicitHeight
        Keys.onReturnPressed: event => dialog.pressEnter(event)
        Keys.onEnterPressed: event => dialog.pressEnter(event)

        ColumnLayout {
            id: body
            anchors.fill: parent
            spacing: Theme.spacingLarge

            Text {
                objectName: "confirmMessage"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                visible: dialog.text.length > 0
                text: dialog.text
                font.family: Theme.fontFamily
                font.pixelSize: 16
                lineHeight: 1.5
                color: Theme.colors.textSecondary
                wrapMode: Text.WordWrap
            }
            RowLayout {
                Layout.alignment: Qt.AlignRight
                spacing: Theme.spacingSmall
                WidgetAnswerButton {
                    id: rejectButton
                    objectName: dialog.rejectName
                    text: dialog.rejectText
                    Accessible.name: dialog.rejectText
                    labelColour: dialog.rejectColour
                    onClicked: dialog.answer(false)
                }
                AppButton {
                    id: acceptButton
                    objectName: dialog.acceptName
                    kind: dialog.acceptFilled ? "elevated" : "text"
                    text: dialog.acceptText
                    Accessible.name: dialog.acceptText
                    onClicked: dialog.answer(true)
                    contentItem: Text {
                        textFormat: Text.PlainText
                        text: acceptButton.text
                        font: acceptButton.font
                        color: dialog.acceptFilled ? ColorHelper.readable("white", dialog.acceptColour)
                                                   : ColorHelper.readable(dialog.acceptColour, Theme.colors.surface)
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                    background: Rectangle {
                        implicitWidth: 64
                        implicitHeight: 44
                        radius: Theme.radiusMedium
                        color: dialog.acceptFilled
                            ? (acceptButton.down ? Qt.darker(dialog.acceptColour, 1.15)
                               : acceptButton.hovered ? Qt.lighter(dialog.acceptColour, 1.08) : dialog.acceptColour)
                            : Theme.withOpacity(dialog.acceptColour, acceptButton.down ? 0.12 : acceptButton.hovered ? 0.06 : 0)
                    }
                }
            }
        }
    }
}
