// The tab views are made by the loader inside the page, and reach its ids the unbound way.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Velto.Shell
import Velto.Catalogue

// One catalogue test as the lab sees it (/labs/:labId/tests/:testId): the header card,
// a tab bar that stays at the top while the page scrolls, and the shown tab's view.
// Refresh and a pull past the top load the test and its analytics again; the switch and
// a saved mapping load the test again.
Page {
    id: page

    property string labId
    property string testId
    property var query: ({})
    readonly property bool isDesktop: page.width > 900
    readonly property bool isTablet: page.width > 600 && page.width <= 900
    readonly property SingleTestScreenController controller: testController
    readonly property var currentEntry: testController.tabs[testController.currentTab] ?? ({})

    objectName: "singleTestScreen"
    background: Rectangle { color: Theme.colors.scaffoldBackground }

    SingleTestScreenController {
        id: testController
        labId: page.labId
        testId: page.testId
        onMappingFormOpened: form => mappingDialog.show(form)
    }

    header: RefreshAppBar {
        title: ""
        onRefresh: testController.refreshAll()
    }

    BusyIndicator {
        objectName: "testLoading"
        anchors.centerIn: parent
        running: visible
        visible: testController.state === RecordScreenController.Loading
                 || testController.state === RecordScreenController.WaitingForUser
    }

    Text {
        objectName: "testNotFound"
        anchors.centerIn: parent
        visible: testController.state === RecordScreenController.Failed
        textFormat: Text.PlainText
        text: "Test not found"
        font.family: Theme.fontFamily
        font.pixelSize: 16
        color: Theme.colors.textSecondary
    }

    Flickable {
        id: scroll
        objectName: "testContent"
        anchors.fill: parent
        visible: testController.state === RecordScreenController.Shown && testController.hasTest
        contentWidth: width
        contentHeight: body.height
        boundsBehavior: Flickable.DragOverBounds
        clip: true
        // Pull down past the top and let go: the test and its analytics load again.
        onDragEnded: if (scroll.verticalOvershoot < -80) testController.refreshAll()
        ScrollBar.vertical: ScrollBar {}

        Item {
            id: body
            width: scroll.width
            height: headerCard.height + tabBar.height + Math.max(tabView.implicitHeight, scroll.height - tabBar.height)

            TestHeaderWidget {
                id: headerCard
                objectName: "testHeader"
                width: body.width
                header: testController.header
                isDesktop: page.isDesktop
                opacity: 0
                onEdit: testController.openMappingForm()
                // Fades in with the first test shown; later loads leave it as it is.
                NumberAnimation {
                    id: fade
                    target: headerCard
                    property: "opacity"
                    to: 1
                    duration: 500
                    easing.type: Easing.InQuad
                }
                Connections {
                    target: testController
                    function onTestChanged() {
                        if (headerCard.opacity === 0 && !fade.running)
                            fade.start()
                    }
                }
            }

            Loader {
                id: tabView
                objectName: "tabContent"
                y: headerCard.height + tabBar.height
                width: body.width
                readonly property string key: page.currentEntry.key ?? ""
                sourceComponent: tabView.key === "overview" ? overviewTab
                               : tabView.key === "analytics" ? analyticsTab
                               : tabView.key === "mapping" ? mappingTab
                               : tabView.key === "parameters" ? parametersTab
                               : tabView.key === "faq" ? faqTab
                               : tabView.key === "text" ? textTab : null
            }

            // Drawn over the views; it stays at the top once the header has scrolled away.
            Rectangle {
                id: tabBar
                y: Math.max(headerCard.height, scroll.contentY)
                z: 1
                width: body.width
                height: bar.implicitHeight
                color: Theme.colors.scaffoldBackground
                TabBar {
                    id: bar
                    objectName: "testTabBar"
                    Material.foreground: Theme.colors.textSecondary
                    Material.accent: Theme.colors.accent
                    width: parent.width
                    currentIndex: testController.currentTab
                    onCurrentIndexChanged: testController.currentTab = currentIndex
                    background: Rectangle {
                        color: Theme.colors.scaffoldBackground
                        Rectangle {
                            anchors.bottom: parent.bottom
                            width: parent.width
                            height: 1
                            color: Theme.colors.divider
                        }
                    }
                    Repeater {
                        model: testController.tabs
                        delegate: PlainTabButton {
                            required property var modelData
                            objectName: "tab:" + modelData.title
                            text: modelData.title
                            width: implicitWidth
                            Accessible.name: modelData.title
                        }
                    }
                }
            }
        }
    }

    Component {
        id: mappingTab
        MappingTabWidget {
            mapping: testController.mapping
            palette: testController.palette
            busy: testController.toggling
            onToggled: testController.toggleMapping()
            onEdited: testController.openMappingForm()
        }
    }
    Component {
        id: overviewTab
        OverviewTabWidget {
            overview: testController.overview
            palette: testController.palette
            isDesktop: page.isDesktop
            isTablet: page.isTablet
        }
    }
    Component {
        id: analyticsTab
        AnalyticsTabWidget {
            analytics: testController.analytics
            isLoading: testController.analyticsLoading
            isDesktop: page.isDesktop
            isTablet: page.isTablet
        }
    }
    Component {
        id: parametersTab
        ParametersTabWidget {
            parameters: testController.parameters
            palette: testController.palette
        }
    }
    Component {
        id: faqTab
        FaqTabWidget {
            faqs: testController.faqs
        }
    }
    Component {
        id: textTab
        TestTextView {
            text: page.currentEntry.text ?? ""
            isDesktop: page.isDesktop
        }
    }

    LabTestFormDialog {
        id: mappingDialog
        onDiscarded: form => testController.discardMappingForm(form)
    }
}
