import QtQuick
import QtQuick.Controls
import Velto.Shell

// A bare window with the widget host, and hooks that ask the way screens do.
ApplicationWindow {
    id: window

    property int childHeight: 300
    property bool answered: false
    property var answer

    function ask() {
        WidgetHelper.confirmAction("Delete test?", "This cannot be undone.", function(a) {
            window.answer = a
            window.answered = true
        })
    }

    function present() {
        WidgetHelper.showBottomSheetOrDialog(childComponent)
    }

    visible: true

    Component {
        id: childComponent
        Item {
            objectName: "child"
            implicitWidth: 200
            implicitHeight: window.childHeight
        }
    }

    WidgetHost {
        objectName: "widgetHost"
        anchors.fill: parent
        toastDuration: 100
    }
}
