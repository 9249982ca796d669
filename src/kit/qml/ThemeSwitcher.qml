import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit

// The app bar's theme choice: a round button showing the active mode, with a menu of
// the three choices.
AbstractButton {
    id: switcher

    // The menu is made on the first press: every app bar shows this button, and its
    // first frame need not build a menu. Held untyped: naming the menu's type here would
    // read and compile the menu's controls with the button.
    property var menu: null

    function makeMenu(): var {
        if (!switcher.menu) {
            const component = Qt.createComponent("ThemeSwitcherMenu.qml")
            switcher.menu = component.createObject(switcher, { switcher: switcher })
            if (!switcher.menu)
                console.error(component.errorString())
        }
        return switcher.menu
    }

    readonly property int lightGlyph: IconHelper.getLucideIcon("sun").codePoint
    readonly property int darkGlyph: IconHelper.getLucideIcon("moon").codePoint

    objectName: "themeSwitcher"
    implicitWidth: 28
    implicitHeight: 28
    onClicked: switcher.makeMenu().open()

    background: Rectangle {
        radius: 14
        color: "#E0E0E0"
    }
    // With the system choice the face follows the system's brightness.
    contentItem: AppIcon {
        glyph: IconHelper.lucide(Theme.state === Theme.Dark
                                 || (Theme.state === Theme.System && Theme.dark)
                                 ? switcher.darkGlyph : switcher.lightGlyph)
        size: 16
        color: "black"
    }
}
