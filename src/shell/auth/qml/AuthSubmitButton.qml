import QtQuick
// The style's own module, not QtQuick.Controls: the QML compiler cannot follow that one's
// optional style imports and would leave every binding on a control to the interpreter.
import QtQuick.Controls.Material
import QtQuick.Layouts
import Velto.Kit
import Velto.Shell

// The full-width submit button of a sign-in form (corners of 14 px, 16 px above and below
// the label) on a given colour; while busy a progress indicator takes its place, or, with
// `spinnerInside`, the button stays, disabled, with a small white indicator in place of its
// label. Enter in the form should call the same action as clicked.
Item {
    id: submit

    property string text
    property bool busy: false
    property bool spinnerInside: false
    property color fillColor: Theme.colors.accent
    property int fontSize: 16
    property int verticalPadding: 16
    readonly property alias button: button

    signal clicked()

    Layout.fillWidth: true
    implicitHeight: button.implicitHeight

    AppButton {
        id: button
        objectName: "submitButton"
        anchors.fill: parent
        visible: !submit.busy || submit.spinnerInside
        enabled: !submit.busy
        text: submit.busy ? "" : submit.text
        topPadding: submit.verticalPadding
        bottomPadding: submit.verticalPadding
        font.pixelSize: submit.fontSize
        Accessible.name: submit.text
        onClicked: submit.clicked()

        background: Rectangle {
            implicitWidth: 64
            implicitHeight: 48
            radius: 14
            // Busy keeps the fill: only the label gives way to the indicator.
            color: submit.fillColor

            Rectangle {
                anchors.fill: parent
                radius: parent.radius
                color: Theme.withOpacity("white", button.down ? 0.2 : button.hovered ? 0.1 : 0)
            }
        }
    }

    // The indicators are made only while busy: a form that opens idle does not pay for two
    // hidden controls of the style.
    Loader {
        anchors.centerIn: parent
        active: submit.busy && !submit.spinnerInside
        sourceComponent: BusyIndicator {
            objectName: "submitBusy"
        }
    }
    Loader {
        anchors.centerIn: parent
        width: 20
        height: 20
        active: submit.busy && submit.spinnerInside
        sourceComponent: BusyIndicator {
            objectName: "submitSpinner"
            padding: 0
            Material.accent: "white"
        }
    }
}
