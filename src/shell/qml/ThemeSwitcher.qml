import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Shell

// The app bar's theme choice: a round button showing the active mode, with a menu of
// the three choices.
AbstractButton {
    id: switcher

    readonly property int lightGlyph: 0xE178
    readonly property int darkGlyph: 0xE11E

    objectName: "themeSwitcher"
    implicitWidth: 28
    implicitHeight: 28
    onClicked: menu.open()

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

    Menu {
        id: menu
        objectName: "themeMenu"
        y: switcher.height

        Repeater {
            model: [
                { state: Theme.Light, label: "Light Mode", glyph: IconHelper.lucide(switcher.lightGlyph) },
                { state: Theme.Dark, label: "Dark Mode", glyph: IconHelper.lucide(switcher.darkGlyph) },
                { state: Theme.System, label: "System Mode", glyph: IconHelper.material(0xE1AE) } // brightness_medium
            ]
            delegate: MenuItem {
                id: entry
                required property var modelData
                objectName: "themeEntry:" + entry.modelData.label
                implicitHeight: 48
                onTriggered: Theme.setTheme(entry.modelData.state)
                contentItem: RowLayout {
                    spacing: 12
                    AppIcon {
                        glyph: entry.modelData.glyph
                        size: 20
                    }
                    AppText {
                        Layout.fillWidth: true
                        text: entry.modelData.label
                        style: Theme.text.bodyMedium
                        font.weight: Theme.state === entry.modelData.state ? Font.DemiBold : Font.Normal
                    }
                }
            }
        }
    }
}
