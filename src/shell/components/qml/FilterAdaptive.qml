import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Shell

// Presents a panel (a filter form, a long timeline) as a bottom sheet when the available
// width is in the mobile size class, else as a side panel sliding in from the right over
// a dimmed page. Place one in the screen; each show() opens a new sheet or panel.
//   availableWidth   the width the rule looks at: the screen's own (inside the shell's
//                    rail layout, the content beside the rail); its parent's by default
//   show(panel, mobileHeightFactor = 0.9, done)
//                    panel: a Component; the sheet takes mobileHeightFactor of the window's
//                    height. done(result) runs once closed: the value the panel closed
//                    with, undefined when dismissed (Esc, a tap beside the panel).
//   closed(result)   emitted as done runs
// Inside the panel, FilterPanelHeader's close button closes it; any item of the panel
// can close it with a value: FilterAdaptiveController.closePanel(item, value).
Item {
    id: adaptive

    property real availableWidth: parent ? parent.width : 0

    signal closed(var result)

    function show(panel: Component, mobileHeightFactor: real, done: var) {
        const factor = mobileHeightFactor > 0 ? mobileHeightFactor : 0.9
        const frame = FilterAdaptiveController.usesBottomSheet(adaptive.availableWidth) ? sheetFrame : sidePanelFrame
        const popup = frame.createObject(adaptive.Overlay.overlay, {
            panel: panel,
            heightFactor: factor,
            done: function(result) {
                adaptive.closed(result)
                if (typeof done === "function")
                    done(result)
            }
        })
        return popup
    }

    objectName: "filterAdaptive"

    Component {
        id: sheetFrame

        Drawer {
            id: sheet

            property Component panel
            property real heightFactor: 0.9
            property var done
            property var result

            function finish(value) {
                sheet.result = value
                sheet.close()
            }

            objectName: "filterSheet"
            edge: Qt.BottomEdge
            modal: true
            width: sheet.parent ? sheet.parent.width : 0
            height: sheet.parent ? sheet.parent.height * sheet.heightFactor : 0
            padding: 0
            closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
            Component.onCompleted: sheet.open()
            onClosed: {
                const finished = sheet.done
                finished(sheet.result)
                sheet.destroy()
            }

            background: Item {
                clip: true
                Rectangle {
                    // Taller than the sheet so that only the top corners are round.
                    width: parent.width
                    height: parent.height + 24
                    radius: 24
                    color: Theme.colors.surface
                }
            }

            contentItem: ColumnLayout {
                spacing: 0
                clip: true
                Rectangle {
                    objectName: "filterSheetHandle"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: 10
                    Layout.bottomMargin: 10
                    implicitWidth: 40
                    implicitHeight: 4
                    radius: 2
                    color: Theme.colors.border
                }
                Item {
                    objectName: "filterPanelHost"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    function finish(value) {
                        sheet.finish(value)
                    }
                    Loader {
                        objectName: "filterPanelContent"
                        anchors.fill: parent
                        sourceComponent: sheet.panel
                    }
                }
            }
        }
    }

    Component {
        id: sidePanelFrame

        Popup {
            id: side

            property Component panel
            property real heightFactor: 0.9 // not used by the side panel
            property var done
            property var result

            function finish(value) {
                side.result = value
                side.close()
            }

            objectName: "filterSidePanel"
            // Takes the keyboard focus: Esc closes it and Tab moves inside it.
            focus: true
            modal: true
            dim: true
            closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
            width: FilterAdaptiveController.panelWidth
            height: side.parent ? side.parent.height : 0
            x: side.parent ? side.parent.width - side.width : 0
            y: 0
            padding: 0
            // Keeps the content inside the round corners.
            topPadding: 16
            bottomPadding: 16
            Component.onCompleted: side.open()
            onClosed: {
                const finished = side.done
                finished(side.result)
                side.destroy()
            }

            Overlay.modal: Rectangle {
                objectName: "filterBarrier"
                color: Theme.withOpacity("black", 0.4)
                Accessible.role: Accessible.Button
                Accessible.name: "Dismiss"
            }

            // In and out by one full width to the right of its place.
            enter: Transition {
                NumberAnimation {
                    property: "x"
                    from: side.parent ? side.parent.width : 0
                    to: side.parent ? side.parent.width - side.width : 0
                    duration: FilterAdaptiveController.slideDuration
                    easing.type: Easing.OutCubic
                }
            }
            exit: Transition {
                NumberAnimation {
                    property: "x"
                    to: side.parent ? side.parent.width : 0
                    duration: FilterAdaptiveController.slideDuration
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

            contentItem: Item {
                objectName: "filterPanelHost"
                clip: true
                function finish(value) {
                    side.finish(value)
                }
                Loader {
                    objectName: "filterPanelContent"
                    anchors.fill: parent
                    sourceComponent: side.panel
                }
            }
        }
    }
}
