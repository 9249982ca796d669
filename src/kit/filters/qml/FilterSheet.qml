pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit

// A list's filter and sort sheet, shown through FilterAdaptive: the header, one tab per
// tab of the controller's sections (a progress indicator in their place while the
// server's option sets load), each tab's sections laid out by kind, the box of current
// values while anything differs from what it was opened with, and Reset All / Cancel /
// Apply, which always work. Enter applies, except on a button, which it presses; the
// focused control is scrolled into view.
//   controller      the sheet's FilterSheetController (a feature's sheet), made here
//   title, icon     the header
//   apply(values)   emitted with the chosen values; the sheet then closes
FocusScope {
    id: panel

    required property FilterSheetController controller
    property string title
    property iconGlyph icon: IconHelper.getLucideIcon("filter")

    // The sort's section, or null.
    readonly property var sortSection: {
        const sections = panel.controller.sections
        for (let i = 0; i < sections.length; ++i) {
            if (sections[i].kind === "sort")
                return sections[i]
        }
        return null
    }

    signal apply(var values)

    implicitWidth: 420
    implicitHeight: 640

    // A tab: its icon (when it has one) and label, underlined in the primary colour while chosen.
    component SheetTab: TabButton {
        id: tab

        property var glyph: undefined

        implicitHeight: 44
        Accessible.name: tab.text
        // The row centred in the tab (no id here: the style defers its content item).
        contentItem: Item {
            implicitWidth: (children[0] as Row).implicitWidth
            implicitHeight: (children[0] as Row).implicitHeight
            Row {
                anchors.centerIn: parent
                spacing: 6
                AppIcon {
                    objectName: "tabIcon"
                    visible: tab.glyph !== undefined
                    anchors.verticalCenter: parent.verticalCenter
                    glyph: tab.glyph ?? IconHelper.getLucideIcon("")
                    size: 16
                    color: tab.checked ? Theme.ink.primary : Theme.colors.textSecondary
                }
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    style: Theme.text.labelLarge
                    font.weight: tab.checked ? Font.DemiBold : Font.Medium
                    color: tab.checked ? Theme.ink.primary : Theme.colors.textSecondary
                    text: tab.text
                }
            }
        }
        background: Item {
            Rectangle {
                anchors.fill: parent
                color: tab.hovered ? Theme.colors.hover : "transparent"
            }
            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: 2
                visible: tab.checked || tab.visualFocus
                color: tab.visualFocus ? Theme.colors.borderFocus : Theme.colors.primary
            }
        }
    }

    // Takes the keyboard in the sheet or panel it is shown in: Tab moves through its
    // choices, Enter applies, Esc closes. A control that takes Enter itself keeps it.
    focus: true
    Keys.onReturnPressed: panel.enterPressed()
    Keys.onEnterPressed: panel.enterPressed()

    // Enter on a button (Reset All, Cancel, a chip's remove mark, Close, a tab) presses
    // that button; anywhere else, a choice included, it applies.
    function enterPressed() {
        if (!panel.pressButton(panel.Window.activeFocusItem))
            panel.controller.apply()
    }
    // Any button, whatever the type that made it ("as" misses types made in QML); a
    // choice is not pressed but applied.
    function pressButton(button) {
        if (!button || typeof button["clicked"] !== "function" || !("checkable" in button) || button["choice"])
            return false
        if (button["checkable"])
            button["checked"] = true
        button["clicked"]()
        return true
    }

    // Keeps the focused control of the body in view, as Tab walks below the fold.
    function revealFocus() {
        let item = panel.Window.activeFocusItem
        let inside = false
        for (let up = item; up; up = up.parent) {
            if (up === scroller.contentItem) {
                inside = true
                break
            }
        }
        if (!inside || scroller.height <= 0)
            return
        const top = item.mapToItem(scroller.contentItem, 0, 0).y
        const margin = 12
        if (top < scroller.contentY)
            scroller.contentY = Math.max(0, top - margin)
        else if (top + item.height > scroller.contentY + scroller.height)
            scroller.contentY = Math.min(Math.max(0, scroller.contentHeight - scroller.height),
                                         top + item.height + margin - scroller.height)
    }

    Connections {
        target: panel.Window.window
        function onActiveFocusItemChanged() { panel.revealFocus() }
    }


    Connections {
        target: panel.controller
        function onApplied(chosen) {
            panel.apply(chosen)
            SheetPresenter.close(panel, chosen)
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        FilterPanelHeader {
            Layout.fillWidth: true
            title: panel.title
            icon: panel.icon
        }

        TabBar {
            id: tabs
            objectName: "filterTabs"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.topMargin: 4
            visible: panel.controller.tabs.length > 1
            background: Item {}
            onCurrentIndexChanged: scroller.contentY = 0
            Repeater {
                model: panel.controller.tabs
                delegate: SheetTab {
                    required property string modelData
                    required property int index
                    // "filterTab", "sortTab", ...
                    objectName: modelData.charAt(0).toLowerCase() + modelData.slice(1) + "Tab"
                    text: modelData
                    glyph: panel.controller.tabIcons[index] ?? undefined
                }
            }
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            visible: tabs.visible
            color: Theme.colors.divider
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            BusyIndicator {
                objectName: "filterOptionsLoading"
                anchors.centerIn: parent
                visible: panel.controller.isLoadingOptions
                running: visible
            }

            Flickable {
                id: scroller
                objectName: "filterScroller"
                anchors.fill: parent
                visible: !panel.controller.isLoadingOptions
                clip: true
                contentWidth: width
                contentHeight: page.implicitHeight + 40
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}

                ColumnLayout {
                    id: page
                    objectName: "filterPage"
                    x: 16
                    y: 20
                    width: scroller.width - 32
                    spacing: 24

                    Repeater {
                        // By index: the sections stay while their choices change, and the
                        // keyboard focus with them.
                        model: panel.controller.sections.length
                        delegate: ColumnLayout {
                            id: sectionView

                            required property int index
                            readonly property var section: panel.controller.sections[sectionView.index] ?? ({})
                            readonly property bool sort: sectionView.section.kind === "sort"

                            Layout.fillWidth: true
                            visible: !sectionView.sort && sectionView.section.tab === tabs.currentIndex
                            spacing: 0

                            FilterSection {
                                Layout.fillWidth: true
                                title: sectionView.section.title ?? ""
                                icon: sectionView.section.icon ?? IconHelper.getLucideIcon("")
                                tint: sectionView.section.tint ?? Theme.colors.primary
                                AppText {
                                    objectName: "sectionHint"
                                    Layout.fillWidth: true
                                    Layout.bottomMargin: 8
                                    visible: text.length > 0
                                    style: Theme.text.bodySmall
                                    color: Theme.colors.textSecondary
                                    wrapMode: Text.Wrap
                                    text: sectionView.section.hint ?? ""
                                }
                                FilterChoiceRows {
                                    Layout.fillWidth: true
                                    visible: sectionView.section.layout === "rows"
                                    namePrefix: sectionView.section.name ?? ""
                                    choices: sectionView.section.layout === "rows" && !sectionView.sort ? sectionView.section.choices : []
                                    highlight: sectionView.section.highlight ?? "transparent"
                                    onPicked: value => panel.controller.choose(sectionView.section.key, value)
                                }
                                FilterChoiceChips {
                                    Layout.fillWidth: true
                                    visible: sectionView.section.layout === "chips"
                                    namePrefix: sectionView.section.name ?? ""
                                    choices: sectionView.section.layout === "chips" && !sectionView.sort ? sectionView.section.choices : []
                                    tint: sectionView.section.tint ?? Theme.colors.primary
                                    checkMark: sectionView.section.checkMark ?? false
                                    onPicked: value => panel.controller.choose(sectionView.section.key, value)
                                }
                                FilterTileGrid {
                                    Layout.fillWidth: true
                                    visible: sectionView.section.layout === "tiles"
                                    namePrefix: sectionView.section.name ?? ""
                                    tiles: sectionView.section.layout === "tiles" && !sectionView.sort ? sectionView.section.choices : []
                                    onPicked: value => panel.controller.choose(sectionView.section.key, value)
                                }
                            }
                        }
                    }

                    // The sort, the last of its tab.
                    FilterSortSection {
                        Layout.fillWidth: true
                        visible: panel.sortSection !== null && panel.sortSection.tab === tabs.currentIndex
                        filter: panel.controller
                        section: panel.sortSection ?? ({ title: "", name: "", key: "", choices: [], tint: Theme.colors.primary, icon: IconHelper.getLucideIcon("") })
                    }
                }
            }
        }

        // The footer: current values, then Reset All / Cancel / Apply.
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: footer.implicitHeight + 24
            color: Theme.colors.surface
            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                height: 1
                color: Theme.colors.divider
            }
            ColumnLayout {
                id: footer
                anchors.fill: parent
                anchors.margins: 12
                anchors.leftMargin: 16
                anchors.rightMargin: 16
                spacing: 10

                FilterValueBox {
                    Layout.fillWidth: true
                    visible: panel.controller.hasChanges
                    filter: panel.controller
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 8
                    AppButton {
                        id: resetButton
                        objectName: "filterReset"
                        kind: "text"
                        text: "Reset All"
                        Accessible.name: "Reset All"
                        onClicked: panel.controller.resetFilters()
                        contentItem: Text {
                            textFormat: Text.PlainText
                            text: resetButton.text
                            font: resetButton.font
                            color: Theme.ink.error
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                        }
                    }
                    Item { Layout.fillWidth: true }
                    AppButton {
                        objectName: "filterCancel"
                        kind: "outlined"
                        text: "Cancel"
                        Accessible.name: "Cancel"
                        onClicked: SheetPresenter.close(panel)
                    }
                    AppButton {
                        id: applyButton
                        objectName: "filterApply"
                        text: "Apply"
                        Accessible.name: "Apply"
                        onClicked: panel.controller.apply()
                        background: Rectangle {
                            implicitWidth: 64
                            implicitHeight: 48
                            radius: Theme.radiusMedium
                            color: applyButton.down ? Qt.darker(Theme.colors.accent, 1.15)
                                 : applyButton.hovered ? Qt.lighter(Theme.colors.accent, 1.08) : Theme.colors.accent
                            border.width: applyButton.visualFocus ? 2 : 0
                            border.color: Theme.colors.borderFocus
                        }
                        contentItem: Text {
                            textFormat: Text.PlainText
                            text: applyButton.text
                            font: applyButton.font
                            color: Theme.colors.textInverse
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                        }
                    }
                }
            }
        }
    }
}
