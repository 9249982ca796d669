import QtQuick

// The content slot of the sheet frames: SheetPresenter.close() finds it by its
// objectName. It holds the keyboard focus while the frame is open.
FocusScope {
    id: host

    property alias content: loader.sourceComponent
    readonly property Item item: loader.item as Item

    objectName: "sheetHost"
    focus: true
    implicitWidth: loader.implicitWidth
    implicitHeight: loader.implicitHeight

    Loader {
        id: loader
        objectName: "presentContent"
        anchors.fill: parent
        focus: true
    }
}
