import QtQuick
import QtQuick.Controls
import Velto.Kit

// A bottom sheet of SheetLayer: the window's width, 24 px top corners, a drag handle;
// as tall as its content up to heightFactor of the window (all of it with fill).
Drawer {
    id: sheet

    property Component content
    property real heightFactor: 0.9
    property bool fill: false
    property var result

    function finish(value) {
        sheet.result = value
        sheet.close()
    }

    edge: Qt.BottomEdge
    modal: true
    Overlay.modal: ModalScrim {}
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    width: sheet.parent ? sheet.parent.width : 0
    height: {
        const most = sheet.parent ? sheet.parent.height * sheet.heightFactor : 0
        return sheet.fill ? most : Math.min(most, sheet.implicitHeight)
    }
    padding: 0
    topPadding: 24 // the handle and the room around it

    background: Item {
        clip: true
        Rectangle {
            // Taller than the sheet so that only the top corners are round.
            width: parent.width
            height: parent.height + 24
            radius: 24
            color: Theme.colors.surface
        }
        Rectangle {
            objectName: "sheetHandle"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 10
            width: 40
            height: 4
            radius: 2
            color: Theme.colors.border
        }
    }

    contentItem: SheetHost {
        clip: true
        content: sheet.content
    }
}
