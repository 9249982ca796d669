import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Shell

// The full-width submit button of a sign-in form (corners of 14 px, 16 px above and below
// the label) on a given colour; while busy a progress indicator takes its place. Enter in
// the form should call the same action as clicked.
Item {
    id: submit

    property string text
    property bool busy: false
    property color fillColor: Theme.colors.accent
    readonly property alias button: button

    signal clicked()

    Layout.fillWidth: true
    implicitHeight: button.implicitHeight

    AppButton {
        id: button
        objectName: "submitButton"
        anchors.fill: parent
        visible: !submit.busy
        enabled: !submit.busy
        text: submit.text
        topPadding: 16
        bottomPadding: 16
        Accessible.name: submit.text
        onClicked: submit.clicked()

        background: Rectangle {
            implicitWidth: 64
            implicitHeight: 48
            radius: 14
            color: submit.fillColor

            Rectangle {
                anchors.fill: parent
                radius: parent.radius
                color: Theme.withOpacity("white", button.down ? 0.2 : button.hovered ? 0.1 : 0)
            }
        }
    }

    BusyIndicator {
        objectName: "submitBusy"
        anchors.centerIn: parent
        visible: submit.busy
        running: submit.busy
    }
}
