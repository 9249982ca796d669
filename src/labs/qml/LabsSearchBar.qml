import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Shell
import Velto.Labs

// The search field and the filter button of the labs list. The button carries a dot
// while a status or an active filter is set (the sort does not count).
RowLayout {
    id: bar

    required property LabsScreenController controller
    property bool wide

    signal filterRequested()

    spacing: 12

    AppTextField {
        id: searchField
        objectName: "labSearch"
        Layout.fillWidth: true
        Layout.preferredHeight: 48
        leftPadding: 44
        rightPadding: bar.controller.hasSearchText ? 44 : 16
        placeholderText: bar.wide ? "Search labs by name, email, or location..." : "Search labs..."
        Accessible.name: "Search labs"
        onTextEdited: bar.controller.searchText = searchField.text

        AppIcon {
            anchors.left: parent.left
            anchors.leftMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            glyph: IconHelper.getLucideIcon("search")
            size: 18
            color: Theme.colors.textSecondary
        }
        ToolIconButton {
            objectName: "clearSearch"
            visible: bar.controller.hasSearchText
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            glyph: IconHelper.getLucideIcon("x")
            size: 16
            label: "Clear search"
            onClicked: bar.controller.clearSearch()
        }
        Connections {
            target: bar.controller
            function onSearchTextChanged() {
                if (searchField.text !== bar.controller.searchText)
                    searchField.text = bar.controller.searchText
            }
        }
    }

    AbstractButton {
        id: filterButton
        objectName: "filterButton"
        Layout.preferredHeight: 48
        leftPadding: 14
        rightPadding: 14
        implicitWidth: implicitContentWidth + leftPadding + rightPadding
        Accessible.name: "Filter"
        focusPolicy: Qt.StrongFocus
        onClicked: bar.filterRequested()
        background: Rectangle {
            radius: Theme.radiusMedium
            color: Theme.colors.surface
            border.width: filterButton.visualFocus ? 2 : 1
            border.color: filterButton.visualFocus ? Theme.colors.borderFocus : Theme.colors.border
        }
        contentItem: Row {
            spacing: 8
            AppIcon {
                anchors.verticalCenter: parent.verticalCenter
                glyph: IconHelper.getLucideIcon("filter")
                size: 18
                color: Theme.colors.textPrimary
            }
            AppText {
                visible: bar.wide
                anchors.verticalCenter: parent.verticalCenter
                style: Theme.text.labelLarge
                text: "Filter"
            }
        }
        Rectangle {
            objectName: "filterDot"
            visible: bar.controller.appliedFilterCount > 0
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 8
            width: 6
            height: 6
            radius: 3
            color: Theme.colors.warning
        }
        HoverHandler { cursorShape: Qt.PointingHandCursor }
    }
}
