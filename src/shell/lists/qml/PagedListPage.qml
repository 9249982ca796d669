import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Shell

// The page of a searched, filtered, paged list: the app bar with Refresh, the search
// field, the filter button with its badge, the total chip and "Clear filters", and the
// list area in its states (skeleton, error, empty, rows). Without a signed-in user a
// progress indicator; without the controller's capability the denial page. The views of
// the other states are made when their state comes, so the first frame builds only what
// it shows.
//   controller        the screen's PagedListController (started by itself)
//   rowSource / rowDelegate, rowContext, loadingMoreText   the rows (see PagedListView)
//   skeleton          Component shown while the first page loads
//   filterPanel       Component of the filter sheet (no filter button without one); it
//                     closes with the chosen values, which the controller applies
//   searchTools       Component placed between the search field and the filter button
//   barTool           Component placed in the app bar before Refresh
//   extraHeader       Component placed between the summary bar and the list
//   searchHint, searchHintWide, searchLabel, totalSuffix, errorTitle, emptyTitle,
//   emptyMessage, filteredTitle, filteredMessage, deniedMessage   the wordings
//   emptyGlyph, emptyActionLabel, emptyAction, emptyActionGlyph   the unfiltered empty
//                     view's badge and button (no button unless label and action are set)
//   searchName, totalName, listName, emptyName, waitingName, contentName   object names
//   wide              wider than 900 px: long hint, "Filter" on the button, 24 px insets
Page {
    id: page

    required property PagedListController controller
    // The location's query, as the router gives it to every page.
    property var query: ({})
    property url rowSource
    property Component rowDelegate
    property QtObject rowContext: null
    property string loadingMoreText: "Loading more…"
    property Component skeleton
    property Component filterPanel
    property real filterHeightFactor: 0.9
    property Component searchTools
    property Component barTool
    property Component extraHeader
    property string searchHint: "Search..."
    property string searchHintWide: page.searchHint
    property string searchLabel: "Search"
    property string totalSuffix: " total"
    property string errorTitle: "Couldn't load"
    property string emptyTitle: "Nothing yet"
    property string emptyMessage
    property iconGlyph emptyGlyph: IconHelper.lucide(0xE0F7) // inbox
    // The unfiltered empty view's button (none without both).
    property string emptyActionLabel
    property var emptyAction
    property iconGlyph emptyActionGlyph: IconHelper.lucide(57661) // plus
    property string filteredTitle: "Nothing found"
    property string filteredMessage: "Try adjusting your search or filters."
    property string deniedMessage: "You don’t have permission to view this content."
    property string searchName: "listSearch"
    property string totalName: "listTotal"
    property string listName: "pagedList"
    property string emptyName: "listEmpty"
    property string waitingName: "listWaitingForUser"
    property string contentName: "listContent"
    readonly property bool wide: page.width > 900
    readonly property PagedListView listView: listView

    background: Rectangle { color: Theme.colors.scaffoldBackground }

    FilterAdaptive {
        id: filterAdaptive
        anchors.fill: parent
        availableWidth: page.width
    }

    Loader {
        anchors.centerIn: parent
        active: !page.controller.hasUser
        // The loaders make their items in contexts of their own, not bound to this file's:
        // they reach the page's id the unbound way.
        // qmllint disable unqualified
        sourceComponent: BusyIndicator {
            objectName: page.waitingName
            running: true
        }
        // qmllint enable unqualified
    }

    Loader {
        anchors.fill: parent
        active: page.controller.hasUser && !page.controller.canView
        // qmllint disable unqualified
        sourceComponent: AccessDeniedScaffold {
            title: page.controller.title
            heading: "Access Denied"
            message: page.deniedMessage
        }
        // qmllint enable unqualified
    }

    ColumnLayout {
        objectName: page.contentName
        anchors.fill: parent
        visible: page.controller.hasUser && page.controller.canView
        spacing: 0

        RefreshAppBar {
            Layout.fillWidth: true
            title: page.controller.title
            tool: page.barTool
            onRefresh: page.controller.refresh()
        }

        // Search and filter.
        RowLayout {
            Layout.fillWidth: true
            Layout.margins: page.wide ? 24 : 16
            Layout.bottomMargin: 0
            spacing: 12

            AppTextField {
                id: searchField
                objectName: page.searchName
                Layout.fillWidth: true
                Layout.preferredHeight: 48
                leftPadding: 44
                rightPadding: page.controller.hasSearchText ? 44 : 16
                placeholderText: page.wide ? page.searchHintWide : page.searchHint
                Accessible.name: page.searchLabel
                onTextEdited: page.controller.searchText = searchField.text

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
                    visible: page.controller.hasSearchText
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    glyph: IconHelper.getLucideIcon("x")
                    size: 16
                    label: "Clear search"
                    onClicked: page.controller.clearSearch()
                }
                Connections {
                    target: page.controller
                    function onSearchTextChanged() {
                        if (searchField.text !== page.controller.searchText)
                            searchField.text = page.controller.searchText
                    }
                }
            }

            Loader {
                Layout.preferredHeight: 48
                active: page.searchTools !== null
                visible: active
                sourceComponent: page.searchTools
            }

            AbstractButton {
                id: filterButton
                objectName: "filterButton"
                visible: page.filterPanel !== null
                Layout.preferredHeight: 48
                leftPadding: 14
                rightPadding: 14
                implicitWidth: contentItem.implicitWidth + leftPadding + rightPadding
                Accessible.name: "Filter"
                focusPolicy: Qt.StrongFocus
                // The sheet closes with the chosen values, or with nothing when cancelled.
                onClicked: filterAdaptive.show(page.filterPanel, page.filterHeightFactor, chosen => {
                    if (chosen !== undefined && chosen !== null)
                        page.controller.applyFilters(chosen)
                })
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
                        visible: page.wide
                        anchors.verticalCenter: parent.verticalCenter
                        style: Theme.text.labelLarge
                        text: "Filter"
                    }
                }
                Rectangle {
                    objectName: "filterBadge"
                    visible: page.controller.appliedFilterCount > 0
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: -4
                    width: 20
                    height: 20
                    radius: 10
                    color: Theme.colors.accent
                    Text {
                        anchors.centerIn: parent
                        textFormat: Text.PlainText
                        text: page.controller.appliedFilterCount
                        font.family: Theme.fontFamily
                        font.pixelSize: 11
                        font.weight: Font.Bold
                        color: Theme.colors.textInverse
                    }
                }
                HoverHandler { cursorShape: Qt.PointingHandCursor }
            }
        }

        // Total and "Clear filters".
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: page.wide ? 24 : 16
            Layout.rightMargin: page.wide ? 24 : 16
            Layout.topMargin: 12
            Layout.preferredHeight: 36
            Rectangle {
                implicitWidth: totalText.implicitWidth + 20
                implicitHeight: totalText.implicitHeight + 8
                radius: 14
                color: Theme.withOpacity(Theme.colors.primary, 0.08)
                AppText {
                    id: totalText
                    objectName: page.totalName
                    anchors.centerIn: parent
                    style: Theme.text.labelMedium
                    color: Theme.ink.primary
                    text: page.controller.list.totalCount + page.totalSuffix
                }
            }
            Item { Layout.fillWidth: true }
            AppButton {
                objectName: "clearFilters"
                visible: page.controller.filtersSet
                kind: "text"
                text: "Clear filters"
                Accessible.name: "Clear filters"
                onClicked: page.controller.resetAllFilters()
            }
        }

        Loader {
            Layout.fillWidth: true
            active: page.extraHeader !== null
            visible: active
            sourceComponent: page.extraHeader
        }

        // The list area.
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Loader {
                anchors.fill: parent
                active: page.skeleton !== null && page.controller.list.loading && page.controller.list.empty
                sourceComponent: page.skeleton
            }
            Loader {
                anchors.fill: parent
                active: page.controller.list.error.length > 0 && page.controller.list.empty
                        && !page.controller.list.loading
                // qmllint disable unqualified
                sourceComponent: ErrorState {
                    error: page.controller.list.error
                    title: page.errorTitle
                    onRetry: page.controller.refresh()
                }
                // qmllint enable unqualified
            }
            Loader {
                anchors.fill: parent
                active: page.controller.list.empty && !page.controller.list.loading
                        && page.controller.list.error.length === 0
                // qmllint disable unqualified
                sourceComponent: EmptyState {
                    objectName: page.emptyName
                    glyph: page.controller.filtered ? IconHelper.getLucideIcon("search") : page.emptyGlyph
                    title: page.controller.filtered ? page.filteredTitle : page.emptyTitle
                    message: page.controller.filtered ? page.filteredMessage : page.emptyMessage
                    actionLabel: page.controller.filtered ? "Clear filters" : page.emptyActionLabel
                    action: page.controller.filtered ? function() { page.controller.clearEmptyFilters() }
                                                     : page.emptyAction
                    actionGlyph: page.controller.filtered ? IconHelper.lucide(57661) : page.emptyActionGlyph
                }
                // qmllint enable unqualified
            }
            PagedListView {
                id: listView
                objectName: page.listName
                anchors.fill: parent
                visible: !page.controller.list.empty
                controller: page.controller
                rowSource: page.rowSource
                delegate: page.rowDelegate
                rowContext: page.rowContext
                loadingMoreText: page.loadingMoreText
                wide: page.wide
            }
        }
    }
}
