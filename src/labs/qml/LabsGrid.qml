// Its header, footer and cells are made by the view, unbound to this file's context, and
// reach the grid's id the unbound way.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Velto.Shell
import Velto.Labs

// The loaded labs: a header with the total and the sort menu, then the cards in
// `columns` columns (cells `ratio` times as wide as high; one column keeps the cards'
// own height), faded in once. The next page is asked for within 300 px of the end (and
// while the cards do not fill the view); "Loading more labs..." shows below them while
// it comes.
GridView {
    id: grid

    required property LabsScreenController controller
    property int columns: 1
    property real inset: 16
    property real ratio: 1.1
    readonly property real gap: grid.columns > 1 ? 16 : 12

    function offset() { return grid.contentY - grid.originY }
    function maxExtent() { return Math.max(0, grid.contentHeight - grid.height) }

    clip: true
    model: grid.controller.model
    leftMargin: grid.inset - grid.gap / 2
    rightMargin: grid.inset - grid.gap / 2
    bottomMargin: grid.inset
    cellWidth: (grid.width - grid.leftMargin - grid.rightMargin) / grid.columns
    cellHeight: grid.columns > 1 ? (grid.cellWidth - grid.gap) / grid.ratio + grid.gap
                                 : probe.implicitHeight + grid.gap
    boundsBehavior: Flickable.DragOverBounds
    opacity: 0
    Behavior on opacity { NumberAnimation { duration: 300; easing.type: Easing.InQuad } }
    Component.onCompleted: grid.opacity = 1
    onContentYChanged: grid.controller.scrolled(grid.offset(), grid.maxExtent())
    onContentHeightChanged: fillTimer.restart()
    onHeightChanged: fillTimer.restart()
    ScrollBar.vertical: ScrollBar {}

    Timer {
        id: fillTimer
        interval: 0
        onTriggered: grid.controller.fill(grid.offset(), grid.maxExtent())
    }
    Connections {
        target: grid.controller.list
        function onStateChanged() { fillTimer.restart() }
    }

    // Measures the height of a one-column card (two address lines and the documents line).
    LabCard {
        id: probe
        visible: false
        width: grid.cellWidth - grid.gap
        name: "Lab"
        address: "\n"
        documents: "1 document"
    }

    header: RowLayout {
        width: grid.width - grid.leftMargin - grid.rightMargin
        height: 56
        Item { implicitWidth: grid.gap / 2 }
        Rectangle {
            implicitWidth: totalText.implicitWidth + 20
            implicitHeight: totalText.implicitHeight + 8
            radius: 14
            color: Theme.withOpacity(Theme.colors.primary, 0.08)
            AppText {
                id: totalText
                objectName: "labsTotal"
                anchors.centerIn: parent
                style: Theme.text.labelMedium
                color: Theme.ink.primary
                text: grid.controller.list.totalCount + " labs found"
            }
        }
        Item { Layout.fillWidth: true }
        PlainComboBox {
            objectName: "labSort"
            Layout.preferredWidth: 180
            flat: true
            Material.foreground: Theme.colors.textPrimary
            Accessible.name: "Sort labs"
            readonly property var fields: ["name", "createdAt", "status"]
            model: ["Sort by Name", "Sort by Date", "Sort by Status"]
            currentIndex: grid.controller.sortMenuIndex
            displayText: currentIndex < 0 ? "Sort" : currentText
            font.family: Theme.fontFamily
            onActivated: index => grid.controller.chooseSort(fields[index])
        }
        Item { implicitWidth: grid.gap / 2 }
    }

    delegate: Item {
        id: cell

        required property int index
        required property string name
        required property string email
        required property string phone
        required property string address
        required property var status
        required property string logo
        required property string documents

        width: grid.cellWidth
        height: grid.cellHeight

        LabCard {
            anchors.fill: parent
            anchors.leftMargin: grid.gap / 2
            anchors.rightMargin: grid.gap / 2
            anchors.bottomMargin: grid.gap
            name: cell.name
            email: cell.email
            phone: cell.phone
            address: cell.address
            status: cell.status
            logo: cell.logo
            documents: cell.documents
            onTapped: grid.controller.openLab(cell.index)
        }
    }

    footer: Item {
        objectName: "labsLoadingMore"
        width: grid.width - grid.leftMargin - grid.rightMargin
        height: grid.controller.list.loadingMore ? 100 : 0
        visible: grid.controller.list.loadingMore
        Column {
            anchors.centerIn: parent
            spacing: 6
            BusyIndicator {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 28
                height: 28
                running: grid.controller.list.loadingMore
            }
            AppText {
                style: Theme.text.bodySmall
                color: Theme.colors.textSecondary
                text: "Loading more labs..."
            }
        }
    }
}
