import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit
import Velto.Shell

// One card of the verification panel, a delegate of its card model (the roles below):
// the mode's header, the attempts strip, then either "Too many attempts" or the six code
// boxes with "Verify Code", and the resend control while resend attempts are left.
//   controller   the panel's UserVerificationController (digits, submit, resend)
//   takeFocus()  puts the focus in the first box (the first card, when first shown)
Pane {
    id: card

    property UserVerificationController controller
    required property int verificationId
    required property string title
    required property string subtitle
    required property bool emailMode
    required property bool attemptExceeded
    required property string attemptsText
    required property bool attemptsLow
    required property var digits
    required property bool submitting
    required property bool resending
    required property bool showResend
    required property bool resendEnabled
    required property string resendText
    property int fadeDuration: 500

    readonly property color materialOrange: "#FF9800"
    readonly property color stripColor: card.attemptsLow ? card.materialOrange : Theme.scheme.primary

    objectName: "verificationCard"
    padding: 20

    NumberAnimation on opacity {
        from: 0
        to: 1
        duration: card.fadeDuration
        easing.type: Easing.InQuad
    }

    background: Item {
        Rectangle {
            // A faint shadow (black at 3 %, 2 px down) in the light theme.
            visible: !Theme.dark
            anchors.fill: parent
            anchors.topMargin: 2
            anchors.bottomMargin: -2
            radius: 24
            color: Theme.withOpacity("black", 0.03)
        }
        Rectangle {
            anchors.fill: parent
            radius: 24
            color: Theme.scheme.surface
            border.width: 1
            border.color: Theme.withOpacity(Theme.scheme.outline, 0.1)
        }
    }

    // Moves the focus to a box (0 to 5); -1 leaves it.
    function focusBox(box) {
        const boxes = [box0, box1, box2, box3, box4, box5]
        if (box >= 0 && box < 6)
            boxes[box].forceActiveFocus()
    }

    // A rejected code empties the boxes: the next one is typed from the first box, not
    // into the last one where the focus was left.
    onDigitsChanged: {
        const boxes = [box0, box1, box2, box3, box4, box5]
        if (card.digits.every(digit => digit.length === 0) && boxes.some(box => box.activeFocus))
            card.focusBox(0)
    }

    // A box's entry goes to the controller, which answers the box to focus next.
    function digitEdited(box, text) {
        card.focusBox(card.controller.setDigit(card.verificationId, box, text))
    }

    // Enter moves on to the next box; in the last one it verifies the code.
    function boxAccepted(box) {
        if (box < 5)
            card.focusBox(box + 1)
        else
            card.controller.submitVerification(card.verificationId)
    }

    // One box of the code: one digit at most. A pasted text keeps its first digit.
    component CodeBox: TextField {
        id: codeBox

        required property int box

        objectName: "codeBox" + codeBox.box
        x: codeBox.box * ((parent ? parent.width : 48) - 48) / 5
        width: 48
        height: 56
        padding: 0
        horizontalAlignment: TextInput.AlignHCenter
        verticalAlignment: TextInput.AlignVCenter
        maximumLength: 1
        inputMethodHints: Qt.ImhDigitsOnly
        validator: RegularExpressionValidator { regularExpression: /[0-9]?/ }
        font.family: Theme.fontFamily
        font.pixelSize: 20
        font.weight: Font.DemiBold
        color: Theme.scheme.onSurface
        selectionColor: Theme.withOpacity(Theme.scheme.secondary, 0.5)
        Accessible.name: "Digit " + (codeBox.box + 1)
        background: Rectangle {
            radius: 12
            color: Theme.scheme.surface
            border.width: codeBox.activeFocus ? 2 : 1
            border.color: codeBox.activeFocus ? Theme.scheme.primary : Theme.withOpacity(Theme.scheme.outline, 0.2)
        }
    }

    ColumnLayout {
        width: card.availableWidth
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.bottomMargin: 20
            spacing: 12

            GradientBox {
                implicitWidth: 40
                implicitHeight: 40
                radius: 14
                AppIcon {
                    anchors.centerIn: parent
                    glyph: IconHelper.getLucideIcon(card.emailMode ? "mail" : "smartphone")
                    size: 20
                    color: "white"
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                AppText {
                    objectName: "cardTitle"
                    Layout.fillWidth: true
                    style: Theme.text.titleMedium
                    font.pixelSize: Theme.text.titleMedium.font.pixelSize
                    font.weight: Font.DemiBold
                    color: Theme.scheme.onSurface
                    wrapMode: Text.WordWrap
                    text: card.title
                }
                AppText {
                    Layout.fillWidth: true
                    style: Theme.text.bodySmall
                    font.pixelSize: 12
                    color: Theme.withOpacity(Theme.scheme.onSurface, 0.6)
                    wrapMode: Text.WordWrap
                    text: card.subtitle
                }
            }
        }

        Rectangle {
            objectName: "attemptsStrip"
            Layout.fillWidth: true
            Layout.bottomMargin: 20
            implicitHeight: stripRow.implicitHeight + 16
            radius: 12
            color: Theme.withOpacity(card.stripColor, card.attemptsLow ? 0.1 : 0.05)
            border.width: 1
            border.color: card.attemptsLow ? Theme.withOpacity(card.materialOrange, 0.2)
                                           : Theme.withOpacity(Theme.scheme.outline, 0.1)
            RowLayout {
                id: stripRow
                x: 12
                y: 8
                width: parent.width - 24
                spacing: 8
                AppIcon {
                    glyph: IconHelper.getLucideIcon(card.attemptsLow ? "alert-circle" : "info")
                    size: 14
                    color: card.stripColor
                }
                AppText {
                    objectName: "attemptsText"
                    Layout.fillWidth: true
                    style: Theme.text.bodySmall
                    font.pixelSize: 11
                    font.weight: card.attemptsLow ? Font.DemiBold : Font.Normal
                    color: card.attemptsLow ? card.materialOrange : Theme.withOpacity(Theme.scheme.onSurface, 0.7)
                    lineHeight: 1
                    text: card.attemptsText
                }
            }
        }

        Rectangle {
            objectName: "tooManyAttempts"
            visible: card.attemptExceeded
            Layout.fillWidth: true
            implicitHeight: exceededRow.implicitHeight + 32
            radius: 12
            color: Theme.withOpacity(Theme.scheme.error, 0.05)
            border.width: 1
            border.color: Theme.withOpacity(Theme.scheme.error, 0.2)
            RowLayout {
                id: exceededRow
                x: 16
                y: 16
                width: parent.width - 32
                spacing: 12
                AppIcon {
                    glyph: IconHelper.getLucideIcon("alert-triangle")
                    size: 20
                    color: Theme.scheme.error
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    AppText {
                        style: Theme.text.titleSmall
                        font.pixelSize: 14
                        font.weight: Font.DemiBold
                        color: Theme.scheme.error
                        text: "Too many attempts"
                    }
                    AppText {
                        style: Theme.text.bodySmall
                        font.pixelSize: 12
                        color: Theme.withOpacity(Theme.scheme.error, 0.8)
                        text: "Please try again later"
                    }
                }
            }
        }

        Item {
            // The six boxes, spread over the card's width.
            visible: !card.attemptExceeded
            Layout.fillWidth: true
            Layout.bottomMargin: 20
            implicitHeight: 56

            CodeBox {
                id: box0
                box: 0
                text: card.digits[0] ?? ""
                onTextEdited: card.digitEdited(0, box0.text)
                onAccepted: card.boxAccepted(0)
            }
            CodeBox {
                id: box1
                box: 1
                text: card.digits[1] ?? ""
                onTextEdited: card.digitEdited(1, box1.text)
                onAccepted: card.boxAccepted(1)
            }
            CodeBox {
                id: box2
                box: 2
                text: card.digits[2] ?? ""
                onTextEdited: card.digitEdited(2, box2.text)
                onAccepted: card.boxAccepted(2)
            }
            CodeBox {
                id: box3
                box: 3
                text: card.digits[3] ?? ""
                onTextEdited: card.digitEdited(3, box3.text)
                onAccepted: card.boxAccepted(3)
            }
            CodeBox {
                id: box4
                box: 4
                text: card.digits[4] ?? ""
                onTextEdited: card.digitEdited(4, box4.text)
                onAccepted: card.boxAccepted(4)
            }
            CodeBox {
                id: box5
                box: 5
                text: card.digits[5] ?? ""
                onTextEdited: card.digitEdited(5, box5.text)
                onAccepted: card.boxAccepted(5)
            }
        }

        AuthSubmitButton {
            objectName: "verifyCodeButton"
            visible: !card.attemptExceeded
            text: "Verify Code"
            busy: card.submitting
            spinnerInside: true
            fontSize: 15
            verticalPadding: 14
            fillColor: Theme.scheme.primary
            onClicked: card.controller.submitVerification(card.verificationId)
        }

        AppButton {
            id: resend
            objectName: "resendButton"
            visible: !card.attemptExceeded && card.showResend
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 12
            kind: "text"
            enabled: card.resendEnabled
            font.pixelSize: 14
            text: card.resendText
            Accessible.name: card.resendText
            onClicked: card.controller.resendCode(card.verificationId)

            contentItem: Text {
                textFormat: Text.PlainText
                // Empty while resending: the indicator below takes the label's place.
                text: card.resending ? "" : resend.text
                font: resend.font
                color: resend.enabled ? Theme.scheme.primary : Theme.withOpacity(Theme.scheme.onSurface, 0.5)
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }

            BusyIndicator {
                objectName: "resendBusy"
                anchors.centerIn: parent
                visible: card.resending
                running: card.resending
                width: 16
                height: 16
                padding: 0
            }
        }
    }

    function takeFocus() {
        if (!card.attemptExceeded)
            card.focusBox(0)
    }
}
