pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Velto.Kit
import Velto.Shell

// The floating bottom bar of narrow windows: up to four destinations sharing the width;
// with more, the first three and "More", which opens the sheet of the rest.
Rectangle {
    id: bar

    required property ProviderShellController navigation

    signal moreRequested()

    objectName: "navBottomBar"
    height: 64
    radius: 22
    color: Theme.colors.surface
    border.width: 1
    border.color: Theme.withOpacity(Theme.colors.border, Theme.dark ? 0.5 : 0.4)

    // A soft shadow under the bar.
    Rectangle {
        z: -1
        anchors.fill: parent
        anchors.topMargin: 3
        anchors.bottomMargin: -3
        radius: parent.radius
        color: Theme.withOpacity(Theme.colors.shadow, Theme.dark ? 0.3 : 0.08)
    }

    RowLayout {
        anchors.fill: parent
        anchors.margins: 4
        spacing: 0

        Repeater {
            objectName: "barItems"
            model: bar.navigation.barDestinations
            delegate: NavBarItem {
                id: barItem
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1 // equal shares
                onClicked: bar.navigation.choose(barItem.route)
            }
        }

        NavBarItem {
            objectName: "barItemMore"
            visible: bar.navigation.hasMore
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1
            label: "More"
            glyph: IconHelper.getLucideIcon("more-horizontal")
            selectedGlyph: IconHelper.getLucideIcon("more-horizontal")
            route: ""
            selected: bar.navigation.moreSelected
            onClicked: bar.moreRequested()
        }
    }
}
