import QtQuick
import QtQuick.Controls
import Velto.Kit

// A side panel of SheetLayer: 420 wide, the window's height, against the right edge over
// a barrier of black at 40 % that dismisses it; slides in and out by its width.
Popup {
    id: side

    property Component content
    property real heightFactor: 0.9 // the sheet's; the panel takes the window's height
    property bool fill: true
    property var result

    function finish(value) {
        side.result = value
        side.close()
    }

    modal: true
    dim: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    width: SheetPresenter.panelWidth
    height: side.parent ? side.parent.height : 0
    x: side.parent ? side.parent.width - side.width : 0
    y: 0
    padding: 0
    // Keeps the content inside the round corners.
    topPadding: 16
    bottomPadding: 16

    Overlay.modal: ModalScrim {
        objectName: "sheetBarrier"
        Accessible.role: Accessible.Button
        Accessible.name: "Dismiss"
    }

    enter: Transition {
        NumberAnimation {
            property: "x"
            from: side.parent ? side.parent.width : 0
            to: side.parent ? side.parent.width - side.width : 0
            duration: SheetPresenter.slideDuration
            easing.type: Easing.OutCubic
        }
    }
    exit: Transition {
        NumberAnimation {
            property: "x"
            to: side.parent ? side.parent.width : 0
            duration: SheetPresenter.slideDuration
            easing.type: Easing.OutCubic
        }
    }

    background: Item {
        clip: true
        Rectangle {
            // Wider than the panel so that only the left corners are round.
            width: parent.width + 24
            height: parent.height
            radius: 24
            color: Theme.colors.surface
        }
    }

    contentItem: SheetHost {
        clip: true
        content: side.content
    }
}
