import QtQuick
import QtQuick.Controls
import Velto.Kit
import Velto.Shell
import Velto.Labs

// The page that edits a lab (/labs/:labId/edit); a saved lab leads to the lab's page.
Page {
    id: page

    property string labId
    // The location's query, as the router gives it to every page.
    property var query: ({})

    objectName: "editLabScreen"
    background: Rectangle { color: Theme.dark ? Theme.colors.background : Theme.colors.surface }
    header: CustomAppBar { title: "" }

    LabForm {
        anchors.fill: parent
        labId: page.labId
    }
}
