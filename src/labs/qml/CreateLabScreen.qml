import QtQuick
import QtQuick.Controls
import Velto.Kit
import Velto.Shell
import Velto.Labs

// The page that creates a lab (/lab/create): the wizard without a lab; a saved lab
// leads to the labs list.
Page {
    id: page

    // The location's query, as the router gives it to every page.
    property var query: ({})

    objectName: "createLabScreen"
    background: Rectangle { color: Theme.dark ? Theme.colors.background : Theme.colors.surface }
    header: CustomAppBar { title: "" }

    LabForm { anchors.fill: parent }
}
