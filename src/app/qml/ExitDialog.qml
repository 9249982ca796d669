import QtQuick
import QtQuick.Controls
import Velto.Shell

// The question before the app closes: the back action on the root page asks it.
AppDialog {
    id: exitDialog

    objectName: "exitDialog"
    title: "Exit app?"
    text: "Are you sure you want to exit the application?"
    footer: DialogButtonBox {
        alignment: Qt.AlignRight
        background: null
        AppButton {
            objectName: "exitNo"
            kind: "text"
            text: "No"
            onClicked: exitDialog.close()
        }
        AppButton {
            objectName: "exitYes"
            kind: "text"
            text: "Yes"
            onClicked: {
                exitDialog.close()
                Qt.quit()
            }
        }
    }
}
