import QtQuick
import QtQuick.Controls
import Velto.Kit

// A reload over data already shown: the content (the children) always shows; while
// `isRefreshing` is set a dimming layer covers it with a "Refreshing..." card in the
// centre, and takes the pointer so the stale data is not worked on meanwhile.
//   isRefreshing   flag
//   overlayColor   the card's colour (the page background when not set)
//   barrierColor   the dimming colour, drawn at 30 % (black when not set)
Item {
    id: overlay

    default property alias content: holder.data
    property bool isRefreshing: false
    property color overlayColor: Theme.colors.scaffoldBackground
    property color barrierColor: "black"

    objectName: "refreshOverlay"

    Item {
        id: holder
        anchors.fill: parent
    }

    Rectangle {
        objectName: "refreshBarrier"
        anchors.fill: parent
        visible: overlay.isRefreshing
        color: Theme.withOpacity(overlay.barrierColor, 0.3)

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            hoverEnabled: true
            onWheel: (wheel) => wheel.accepted = true
        }

        // Soft shadow under the card.
        Rectangle {
            anchors.fill: card
            anchors.topMargin: 2
            anchors.bottomMargin: -4
            anchors.leftMargin: -1
            anchors.rightMargin: -1
            radius: 13
            color: Theme.withOpacity("black", 0.1)
        }

        Rectangle {
            id: card
            objectName: "refreshCard"
            anchors.centerIn: parent
            width: cardColumn.implicitWidth + 2 * 20
            height: cardColumn.implicitHeight + 2 * 16
            radius: 12
            color: overlay.overlayColor

            Column {
                id: cardColumn
                anchors.centerIn: parent
                spacing: 10

                BusyIndicator {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 24
                    height: 24
                    padding: 0
                    running: overlay.isRefreshing
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "Refreshing..."
                    font.family: Theme.fontFamily
                    font.pixelSize: 12
                    color: Theme.text.bodySmall.color
                }
            }
        }
    }
}
