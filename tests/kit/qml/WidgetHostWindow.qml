import QtQuick
import QtQuick.Controls
import Velto.Kit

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

    // As the order cards present their sheets: by the window's width, up to its height.
    function present() {
        presenter.present(childComponent, { heightFactor: 1 }, null)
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

    SheetLayer {
        id: presenter
        anchors.fill: parent
    }

    WidgetHost {
        objectName: "widgetHost"
        anchors.fill: parent
        toastDuration: 100
    }
}
