import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Velto.Kit

// Every semantic colour, colour token and icon-table glyph of the active theme, with the
// theme's own controls: a page to look at both themes side by side.
ApplicationWindow {
    id: gallery

    readonly property var colorFields: [
        "primary", "secondary", "tertiary", "accent", "background", "backgroundSoft", "surface",
        "card", "primaryFixed", "scaffoldBackground", "textPrimary", "textSecondary", "textTertiary",
        "textMuted", "textHint", "textInverse", "border", "borderFocus", "divider", "success",
        "warning", "error", "info", "hover", "pressed", "accentVivid", "disabled", "accentSurface",
        "highlight", "shadow", "skeletonBase", "skeletonHighlight"]
    readonly property var tokens: [
        "PRIMARY", "SUCCESS", "TERTIARY", "WARNING", "DANGER", "ERROR", "INFO", "SECONDARY",
        "NEUTRAL", "TEXT_SECONDARY", "BLACK", "WHITE", "VIBRANT_GREEN", "SOFT_GREEN", "MINT_LIGHT",
        "DEEP_GREEN", "CHARCOAL", "SOFT_GRAY", "ACCENT_YELLOW", "ACCENT_CORAL", "TEXT_PRIMARY",
        "TEXT_HINT", "BACKGROUND_LIGHT", "BACKGROUND_CARD", "BACKGROUND_SOFT", "BRAND_PRIMARY",
        "BRAND_SECONDARY", "BRAND_ACCENT", "BACKGROUND_SURFACE", "TEXT_INVERSE", "BORDER_DEFAULT"]

    width: 1440
    height: 1100
    visible: true
    title: "Theme gallery"
    font.family: Theme.fontFamily
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.primary: Theme.primary
    Material.accent: Theme.accent
    Material.background: Theme.background
    Material.foreground: Theme.foreground

    component Section: AppText {
        style: Theme.text.titleMedium
        topPadding: 6
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 6

        RowLayout {
            Layout.fillWidth: true
            AppText {
                Layout.fillWidth: true
                style: Theme.text.headlineMedium
                text: "Velto Provider — " + (Theme.dark ? "dark" : "light") + " theme"
            }
            ThemeSwitcher {}
        }

        Section { text: "Semantic colours" }
        Flow {
            Layout.fillWidth: true
            spacing: 4
            Repeater {
                objectName: "colourTiles"
                model: gallery.colorFields
                delegate: Rectangle {
                    required property string modelData
                    width: 170
                    height: 34
                    radius: 6
                    color: Theme.colors[modelData]
                    border.color: Theme.colors.border
                    Text {
                        anchors.centerIn: parent
                        text: parent.modelData
                        font.pixelSize: 11
                        color: parent.color.a < 0.5 ? Theme.colors.textPrimary
                             : parent.color.hslLightness > 0.55 ? "#0D1B33" : "white"
                    }
                }
            }
        }

        Section { text: "Colour tokens (ColorHelper.parseColor)" }
        Flow {
            Layout.fillWidth: true
            spacing: 4
            Repeater {
                objectName: "tokenTiles"
                model: gallery.tokens
                delegate: Rectangle {
                    required property string modelData
                    width: 170
                    height: 34
                    radius: 6
                    color: ColorHelper.parseColor(modelData, Theme.data)
                    border.color: Theme.colors.border
                    Text {
                        anchors.centerIn: parent
                        text: parent.modelData
                        font.pixelSize: 11
                        color: parent.color.hslLightness > 0.55 ? "#0D1B33" : "white"
                    }
                }
            }
        }

        Section { text: "Lucide icon table (IconHelper.getLucideIcon)" }
        Flow {
            Layout.fillWidth: true
            spacing: 2
            Repeater {
                objectName: "lucideTiles"
                model: IconHelper.lucideNames()
                delegate: Column {
                    required property string modelData
                    width: 93
                    AppIcon {
                        anchors.horizontalCenter: parent.horizontalCenter
                        glyph: IconHelper.getLucideIcon(parent.modelData)
                        size: 22
                    }
                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                        text: parent.modelData
                        font.pixelSize: 9
                        color: Theme.colors.textSecondary
                    }
                }
            }
        }

        Section { text: "Material table (IconHelper.getIcon, family \"Material\") and the fallback glyphs" }
        Row {
            spacing: 24
            Repeater {
                objectName: "materialTiles"
                model: ["home", "settings", "search", "user", "shopping_cart", "unknown"]
                delegate: Row {
                    required property string modelData
                    spacing: 6
                    AppIcon {
                        glyph: IconHelper.getIcon(parent.modelData, "Material")
                        size: 24
                    }
                    AppText {
                        text: parent.modelData
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
            }
            AppIcon {
                glyph: IconHelper.getLucideIcon("no-such-name")
                size: 24
            }
            AppText { text: "Lucide fallback" }
        }

        Section { text: "Controls and text styles" }
        RowLayout {
            spacing: 12
            AppButton { text: "Elevated" }
            AppButton { text: "Disabled"; enabled: false }
            AppButton { text: "Outlined"; kind: "outlined" }
            AppButton { text: "Text"; kind: "text" }
            AppTextField { placeholderText: "Search tests"; Layout.preferredWidth: 200 }
            AppTextField { text: "Invalid value"; hasError: true; Layout.preferredWidth: 180 }
            AppChip { text: "HOME_COLLECTION" }
            AppChip { text: "Selected"; checkable: true; checked: true }
            AppCard {
                AppText {
                    style: Theme.text.bodyMedium
                    text: "A card on the card colour"
                }
            }
        }
        RowLayout {
            spacing: 16
            AppText { style: Theme.text.displaySmall; text: "Display" }
            AppText { style: Theme.text.headlineSmall; text: "Headline" }
            AppText { style: Theme.text.titleSmall; text: "Title" }
            AppText { style: Theme.text.bodyMedium; text: "Body medium" }
            AppText { style: Theme.text.bodySmall; text: "Body small" }
            AppText { style: Theme.text.labelSmall; text: "LABEL SMALL" }
            Rectangle {
                width: 160
                height: 28
                radius: 6
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: Theme.colors.primaryGradient.start }
                    GradientStop { position: 1; color: Theme.colors.primaryGradient.end }
                }
            }
            Rectangle {
                width: 160
                height: 28
                radius: 6
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: Theme.colors.accentGradient.start }
                    GradientStop { position: 1; color: Theme.colors.accentGradient.end }
                }
            }
        }
        Item { Layout.fillHeight: true }
    }
}
