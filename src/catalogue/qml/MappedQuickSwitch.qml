pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Velto.Kit
import Velto.Catalogue

// The mapping quick switch beside the search: its face tells the mapping filter (all,
// mapped, unmapped) in its colour, with the label on a wide window; its menu sets it.
//   controller   the list's LabTestsScreenController
//   wide         the window is wider than 900 px
AbstractButton {
    id: quick

    required property LabTestsScreenController controller
    property bool wide: false
    readonly property var mapped: quick.controller.mapped
    readonly property color tint: quick.mapped === true ? "#4CAF50" : quick.mapped === false ? "#FF9800" : "#9E9E9E"
    // The menu, made on the first press: it is no part of the list's first frame.
    property Menu menu: null

    objectName: "mappedQuickSwitch"
    implicitHeight: 48
    leftPadding: 14
    rightPadding: 14
    implicitWidth: quick.contentItem.implicitWidth + quick.leftPadding + quick.rightPadding
    focusPolicy: Qt.StrongFocus
    Accessible.name: "Filter by mapping status"
    ToolTip.visible: quick.hovered && !(quick.menu && quick.menu.visible)
    ToolTip.text: "Filter by mapping status"
    HoverHandler { cursorShape: Qt.PointingHandCursor }
    onClicked: {
        if (!quick.menu)
            quick.menu = menuComponent.createObject(quick) as Menu
        quick.menu.open()
    }

    background: Rectangle {
        radius: Theme.radiusMedium
        color: Theme.withOpacity(quick.tint, 0.1)
        border.width: quick.visualFocus ? 2 : 1
        border.color: quick.visualFocus ? Theme.colors.borderFocus : Theme.withOpacity(quick.tint, 0.4)
    }
    contentItem: Row {
        spacing: 6
        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            glyph: IconHelper.getLucideIcon(quick.mapped === true ? "check-circle" : quick.mapped === false ? "circle" : "list-ordered")
            size: 18
            color: quick.tint
        }
        AppText {
            objectName: "mappedQuickLabel"
            visible: quick.wide
            anchors.verticalCenter: parent.verticalCenter
            style: Theme.text.labelLarge
            color: quick.tint
            text: quick.mapped === true ? "Mapped" : quick.mapped === false ? "Unmapped" : "All"
        }
        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            glyph: IconHelper.getLucideIcon("chevron-down")
            size: 16
            color: quick.tint
        }
    }

    Component {
        id: menuComponent
        Menu {
            objectName: "mappedQuickMenu"
            y: quick.height
            Repeater {
                model: [
                    { label: "All Tests", value: undefined, color: "#9E9E9E", name: "quickAll" },
                    { label: "Mapped Only", value: true, color: "#4CAF50", name: "quickMapped" },
                    { label: "Unmapped Only", value: false, color: "#FF9800", name: "quickUnmapped" }
                ]
                delegate: MenuItem {
                    id: item
                    required property var modelData
                    objectName: item.modelData.name
                    text: item.modelData.label
                    checkable: true
                    checked: quick.mapped === item.modelData.value
                    Accessible.name: item.modelData.label
                    contentItem: Row {
                        spacing: 10
                        // The style draws the check box at the item's left padding, where
                        // the content starts too: the dot and label begin past it.
                        leftPadding: (item.indicator ? item.indicator.width : 0) + item.spacing
                        Rectangle {
                            objectName: "quickDot"
                            anchors.verticalCenter: parent.verticalCenter
                            width: 10
                            height: 10
                            radius: 5
                            color: item.modelData.color
                        }
                        AppText {
                            anchors.verticalCenter: parent.verticalCenter
                            style: Theme.text.bodyMedium
                            font.weight: item.checked ? Font.DemiBold : Font.Normal
                            text: item.modelData.label
                        }
                    }
                    onTriggered: quick.controller.setMappedFilter(item.modelData.value)
                }
            }
        }
    }
}

