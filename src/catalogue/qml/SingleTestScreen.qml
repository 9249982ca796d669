import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Velto.Kit
import Velto.Catalogue

// One catalogue test as the lab sees it (/labs/:labId/tests/:testId), on the record page:
// the header card, a tab bar that stays at the top while the page scrolls, and the shown
// tab's view. Refresh and a pull past the top load the test and its analytics again; the
// switch and a saved mapping load the test again.
RecordPage {
    id: page

    property string labId
    property string testId
    property var query: ({})
    readonly property bool isDesktop: page.width > 900
    readonly property bool isTablet: page.width > 600 && page.width <= 900
    readonly property var currentEntry: testController.tabs[testController.currentTab] ?? ({})

    objectName: "singleTestScreen"
    title: ""
    errorTitle: "Test not found"
    contentName: "testContent"
    inset: 0
    controller: SingleTestScreenController {
        id: testController
        labId: page.labId
        testId: page.testId
        onMappingFormOpened: form => mappingDialog.show(form)
    }
    skeleton: Component {
        Item {
            BusyIndicator {
                objectName: "testLoading"
                anchors.centerIn: parent
                running: true
            }
        }
    }
    // The record page makes the header, the tab bar and the tab views, unbound to this
    // file's context; they reach its ids the unbound way.
    // qmllint disable unqualified
    recordHeader: Component {
        TestHeaderWidget {
            id: headerCard
            objectName: "testHeader"
            width: page.recordWidth
            header: testController.header
            isDesktop: page.isDesktop
            onEdit: testController.openMappingForm()
            // Fades in with the first test shown; later loads leave it as it is.
            NumberAnimation on opacity { from: 0; to: 1; duration: 500; easing.type: Easing.InQuad }
        }
    }
    stickyBar: Component {
        Rectangle {
            width: page.recordWidth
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
    recordContent: Component {
        Loader {
            id: tabView
            objectName: "tabContent"
            width: page.recordWidth
            readonly property string key: page.currentEntry.key ?? ""
            sourceComponent: tabView.key === "overview" ? overviewTab
                           : tabView.key === "analytics" ? analyticsTab
                           : tabView.key === "mapping" ? mappingTab
                           : tabView.key === "parameters" ? parametersTab
                           : tabView.key === "faq" ? faqTab
                           : tabView.key === "text" ? textTab : null
        }
    }
    // qmllint enable unqualified

    // The tab views, made by the loader above: unbound, as it is.
    // qmllint disable unqualified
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
    // qmllint enable unqualified

    LabTestFormDialog {
        id: mappingDialog
        onDiscarded: form => testController.discardMappingForm(form)
    }
}
