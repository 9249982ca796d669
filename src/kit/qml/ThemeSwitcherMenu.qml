pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit

// The theme switcher's menu of the three choices, made on its first press.
Menu {
    id: menu

    required property ThemeSwitcher switcher

    objectName: "themeMenu"
    y: menu.switcher.height

    Repeater {
        model: [
            { state: Theme.Light, label: "Light Mode", glyph: IconHelper.lucide(menu.switcher.lightGlyph) },
            { state: Theme.Dark, label: "Dark Mode", glyph: IconHelper.lucide(menu.switcher.darkGlyph) },
            { state: Theme.System, label: "System Mode", glyph: IconHelper.getIcon("brightness_medium", "Material") }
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
