import QtQuick
import Velto.Kit
import Velto.Shell

// The shell's layout: below 600 px a floating bottom bar under the pages (with "More"
// when there are more than four destinations), from 600 px a side rail beside them. The
// pages inside are marked with ShellNavigationScope, and beside the rail they measure
// only the content area.
Item {
    id: shell

    property RouteStackModel pages: null
    property string location
    readonly property bool mobile: shell.width < 600
    readonly property alias navigation: nav

    objectName: "providerShell"

    ProviderShellController {
        id: nav
        location: shell.location
    }

    // The rail starts extended on a desktop-wide window, once per shell.
    function setUp() {
        const width = shell.Window.width > 0 ? shell.Window.width : shell.width
        if (width > 0)
            nav.setUp(width)
    }
    onWidthChanged: shell.setUp()
    Component.onCompleted: shell.setUp()

    NavRail {
        id: rail
        visible: !shell.mobile
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        navigation: nav
    }

    ShellNavigationScope {
        objectName: "shellContent"
        anchors.left: shell.mobile ? parent.left : rail.right
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: shell.mobile ? bottomBar.top : parent.bottom
        anchors.bottomMargin: shell.mobile ? Theme.spacingSmall : 0
        clip: true

        RouteStack {
            objectName: "shellStack"
            anchors.fill: parent
            model: shell.pages
        }
    }

    NavBottomBar {
        id: bottomBar
        visible: shell.mobile
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 12
        navigation: nav
        onMoreRequested: moreSheet.open()
    }

    MoreSheet {
        id: moreSheet
        navigation: nav
    }
}
