import QtQuick
import Velto.Kit

// The question before the app closes: the back action on the root page asks it.
ConfirmDialog {
    id: exitDialog

    objectName: "exitDialog"
    title: "Exit app?"
    text: "Are you sure you want to exit the application?"
    rejectText: "No"
    acceptText: "Yes"
    rejectName: "exitNo"
    acceptName: "exitYes"
    rejectColour: Theme.colors.primary
    onAnswered: yes => {
        if (yes)
            Qt.quit()
    }
}
