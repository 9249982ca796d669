import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Velto.Kit

// A window that shows one page with its arguments, under the snack bars, prompts
// and sheets of the widget host, as the application's root view does.
ApplicationWindow {
    id: window

    function show(page, args) {
        loader.setSource(page, args)
    }

    visible: true
    color: Theme.colors.scaffoldBackground
    // The style's colours follow the theme, as in the application's root window.
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.primary: Theme.primary
    Material.accent: Theme.accent
    Material.background: Theme.background
    Material.foreground: Theme.foreground

    Loader {
        id: loader
        objectName: "pageLoader"
        anchors.fill: parent
    }

    WidgetHost {
        objectName: "widgetHost"
        anchors.fill: parent
        toastDuration: 1500
    }
}
