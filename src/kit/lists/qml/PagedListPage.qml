import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit

// The page of a searched, filtered, paged list: the app bar with Refresh, the search
// field, the filter button with its badge, the total chip and "Clear filters", and the
// list area in its states (skeleton, error, empty, rows). Without a signed-in user a
// progress indicator; without the controller's capability the denial page. The views of
// the other states are made when their state comes, so the first frame builds only what
// it shows.
//   controller        the screen's PagedListController (started by itself)
//   rowSource / rowDelegate, rowContext, loadingMoreText   the rows (see PagedListView)
//   columns           0: the rows in a list; 1 or more: cards in a grid of that many
//                     columns (see PagedGridView: cellRatio, rowHeight, gridInset)
//   rowSpacing, listTopMargin, listBottomMargin, listSideMargin   the list's spacing
//   listHeader        Component placed above the first row, scrolling with the rows
//   skeleton          Component shown while the first page loads; without one a spinner
//                     (loadingName)
//   appBarShown, refreshable   the app bar (none inside a tab), its Refresh button
//   searchable        the search field shows (the row stays for a filter button or tools)
//   summaryShown      the total chip and "Clear filters" show
//   filterDot         the filter button marks set filters with a dot, not their count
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
//   wide              classWidth above 900 px: long hint, "Filter" on the button, 24 px insets
//   classWidth        the width the page's classes compare: its own unless a screen lays
//                     out by the window's
//   floatingButton    a button the screen floats over the list's lower corner: the list
//                     keeps room under its last row, so the button never covers it
Page {
    id: page

    required property PagedListController controller
    // The location's query, as the router gives it to every page.
    property var query: ({})
    property url rowSource
    property Component rowDelegate
    property QtObject rowContext: null
    property string loadingMoreText: "Loading more…"
    property int columns: 0
    property real cellRatio: 1.1
    property real rowHeight: 0
    property real gridInset: page.wide ? 24 : 16
    property real rowSpacing: 12
    property real listTopMargin: 12
    property real listBottomMargin: 12
    property real listSideMargin: page.wide ? 24 : 12
    property Component listHeader
    property Component skeleton
    property bool appBarShown: true
    property bool refreshable: true
    property bool searchable: true
    property real searchBottomMargin: 0
    property bool summaryShown: true
    property bool filterDot: false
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
    property iconGlyph emptyGlyph: IconHelper.getLucideIcon("inbox")
    // The unfiltered empty view's button (none without both).
    property string emptyActionLabel
    property var emptyAction
    property iconGlyph emptyActionGlyph: IconHelper.getLucideIcon("plus")
    property iconGlyph filteredActionGlyph: IconHelper.getLucideIcon("x")
    property string filteredTitle: "Nothing found"
    property string filteredMessage: "Try adjusting your search or filters."
    property string deniedMessage: "You don’t have permission to view this content."
    property string searchName: "listSearch"
    property string totalName: "listTotal"
    property string listName: "pagedList"
    property string emptyName: "listEmpty"
    property string waitingName: "listWaitingForUser"
    property string contentName: "listContent"
    property string loadingName: "listLoading"
    property real classWidth: page.width
    readonly property bool wide: page.classWidth > 900
    property Item floatingButton: null
    // Room under the last row: from the floating button's top to the foot of the page's
    // content, where the list ends too, and a gap.
    readonly property real floatingClearance: page.floatingButton && page.floatingButton.visible
        ? Math.max(0, (page.floatingButton.parent === page.contentItem
                       ? page.contentItem.height - page.floatingButton.y
                       : page.floatingButton.height + 16)) + 12
        : 0
    // The list or the grid, once made.
    readonly property Flickable listView: rowsLoader.item as Flickable

    background: Rectangle { color: Theme.colors.scaffoldBackground }

    // The filter sheet's presenter, made on the first press.
    Loader {
        id: filterAdaptive
        anchors.fill: parent
        active: false
        Component.onCompleted: filterAdaptive.setSource(page.kitFile("components/qml/FilterAdaptive.qml"),
                                                        { availableWidth: Qt.binding(() => page.width) })
    }

    // The views of the states other than the rows and the skeleton are named by their files'
    // addresses, not by their types: the page's first frame then neither reads nor compiles
    // them (nor the controls they are made of), and each is read when its state first comes.
    Loader {
        anchors.centerIn: parent
        active: !page.controller.hasUser
        Component.onCompleted: setSource(page.kitFile("lists/qml/ListBusyIndicator.qml"), { objectName: page.waitingName })
    }

    Loader {
        anchors.fill: parent
        active: page.controller.hasUser && !page.controller.canView
        Component.onCompleted: setSource(page.kitFile("components/qml/AccessDeniedScaffold.qml"), {
            title: Qt.binding(() => page.controller.title),
            heading: "Access Denied",
            message: Qt.binding(() => page.deniedMessage)
        })
    }

    ColumnLayout {
        objectName: page.contentName
        anchors.fill: parent
        visible: page.controller.hasUser && page.controller.canView
        spacing: 0

        Loader {
            Layout.fillWidth: true
            active: page.appBarShown
            visible: active
            sourceComponent: page.refreshable ? refreshBar : plainBar
        }

        // Search and filter; not made on a page that has neither.
        Loader {
            active: page.searchable || page.filterPanel !== null || page.searchTools !== null
            visible: active
            Layout.fillWidth: true
            Layout.margins: page.wide ? 24 : 16
            Layout.bottomMargin: page.searchBottomMargin
            sourceComponent: searchRow
        }

        // Total and "Clear filters"; not made on a page without them.
        Loader {
            active: page.summaryShown
            visible: active
            Layout.fillWidth: true
            Layout.leftMargin: page.wide ? 24 : 16
            Layout.rightMargin: page.wide ? 24 : 16
            Layout.topMargin: 12
            Layout.preferredHeight: 36
            sourceComponent: summaryRow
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
                anchors.centerIn: parent
                active: page.skeleton === null && page.controller.list.loading && page.controller.list.empty
                Component.onCompleted: setSource(page.kitFile("lists/qml/ListBusyIndicator.qml"), { objectName: page.loadingName })
            }
            Loader {
                id: errorView
                anchors.fill: parent
                active: page.controller.list.error.length > 0 && page.controller.list.empty
                        && !page.controller.list.loading
                Component.onCompleted: setSource(page.kitFile("components/qml/ErrorState.qml"), {
                    error: Qt.binding(() => page.controller.list.error),
                    title: Qt.binding(() => page.errorTitle)
                })
            }
            Connections {
                target: errorView.item
                function onRetry() { page.controller.refresh() }
            }
            Loader {
                anchors.fill: parent
                active: page.controller.list.empty && !page.controller.list.loading
                        && page.controller.list.error.length === 0
                Component.onCompleted: setSource(page.kitFile("components/qml/EmptyState.qml"), {
                    objectName: page.emptyName,
                    glyph: Qt.binding(() => page.controller.filtered ? IconHelper.getLucideIcon("search") : page.emptyGlyph),
                    title: Qt.binding(() => page.controller.filtered ? page.filteredTitle : page.emptyTitle),
                    message: Qt.binding(() => page.controller.filtered ? page.filteredMessage : page.emptyMessage),
                    actionLabel: Qt.binding(() => page.controller.filtered ? "Clear filters" : page.emptyActionLabel),
                    action: Qt.binding(() => page.controller.filtered ? page.clearEmptyFilters : page.emptyAction),
                    actionGlyph: Qt.binding(() => page.controller.filtered ? page.filteredActionGlyph : page.emptyActionGlyph)
                })
            }
            Loader {
                id: rowsLoader
                anchors.fill: parent
                visible: !page.controller.list.empty
                readonly property bool grid: page.columns > 0
                onGridChanged: page.makeRows()
                Component.onCompleted: page.makeRows()
            }
        }
    }

    // The components below are made by the loaders above, in contexts of their own: they
    // reach the page's ids the unbound way.
    // qmllint disable unqualified
    Component {
        id: searchRow
        RowLayout {
            spacing: 12

            Item {
                visible: !page.searchable
                Layout.fillWidth: true
            }
            AppTextField {
                id: searchField
                objectName: page.searchName
                visible: page.searchable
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
                // Made once there is a text to clear: a list's first frame never shows it.
                Loader {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    active: page.controller.hasSearchText
                    sourceComponent: ToolIconButton {
                        objectName: "clearSearch"
                        glyph: IconHelper.getLucideIcon("x")
                        size: 16
                        label: "Clear search"
                        onClicked: page.controller.clearSearch()
                    }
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
                onClicked: {
                    filterAdaptive.active = true
                    filterAdaptive.item.show(page.filterPanel, page.filterHeightFactor, chosen => {
                        if (chosen !== undefined && chosen !== null)
                            page.controller.applyFilters(chosen)
                    })
                }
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
                    objectName: "filterDot"
                    visible: page.filterDot && page.controller.appliedFilterCount > 0
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: 8
                    width: 6
                    height: 6
                    radius: 3
                    color: Theme.colors.warning
                }
                Rectangle {
                    objectName: "filterBadge"
                    visible: !page.filterDot && page.controller.appliedFilterCount > 0
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: -4
                    width: 20
                    height: 20
                    radius: 10
                    color: Theme.colors.error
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
    }
    Component {
        id: summaryRow
        RowLayout {
            ListTotalChip {
                textName: page.totalName
                text: page.controller.list.totalCount + page.totalSuffix
            }
            Item { Layout.fillWidth: true }
            // Read by its address when filters are first set: a list's first frame seldom shows it.
            Loader {
                active: page.controller.filtersSet
                visible: active
                Component.onCompleted: setSource(Qt.resolvedUrl("ListClearFiltersButton.qml"), {
                    objectName: "clearFilters",
                    controller: page.controller
                })
            }
        }
    }
    Component {
        id: refreshBar
        RefreshAppBar {
            title: page.controller.title
            tool: page.barTool
            onRefresh: page.controller.refresh()
        }
    }
    Component {
        id: plainBar
        PageAppBar { title: page.controller.title }
    }
    // A file of this module by its address from the module's root.
    function kitFile(path: string): url { return Qt.resolvedUrl("../../" + path) }
    function clearEmptyFilters(): void { page.controller.clearEmptyFilters() }
    // The list's or the grid's file is named by its address and read on the loader's thread
    // while the page draws its first frame (the skeleton) and its first rows are asked for;
    // the view is made once read. The rows' file is asked for at once too.
    function makeRows(): void {
        const grid = page.columns > 0
        const file = Qt.resolvedUrl(grid ? "PagedGridView.qml" : "PagedListView.qml")
        const shared = {
            objectName: page.listName,
            controller: page.controller,
            rowSource: page.rowSource,
            delegate: Qt.binding(() => page.rowDelegate),
            rowContext: Qt.binding(() => page.rowContext),
            loadingMoreText: Qt.binding(() => page.loadingMoreText),
            wide: Qt.binding(() => page.wide),
            header: Qt.binding(() => page.listHeader)
        }
        const own = grid ? {
            columns: Qt.binding(() => page.columns),
            ratio: Qt.binding(() => page.cellRatio),
            rowHeight: Qt.binding(() => page.rowHeight),
            inset: Qt.binding(() => page.gridInset),
            bottomClearance: Qt.binding(() => page.floatingClearance)
        } : {
            spacing: Qt.binding(() => page.rowSpacing),
            topMargin: Qt.binding(() => page.listTopMargin),
            bottomMargin: Qt.binding(() => page.listBottomMargin + page.floatingClearance),
            leftMargin: Qt.binding(() => page.listSideMargin),
            rightMargin: Qt.binding(() => page.listSideMargin)
        }
        const view = Qt.createComponent(file, Component.Asynchronous, page)
        const make = function() {
            // A switch between list and grid while the file was read: the later one makes it.
            if (view.status === Component.Ready && rowsLoader.grid === grid)
                rowsLoader.setSource(file, Object.assign(shared, own))
            else if (view.status === Component.Error)
                console.error(view.errorString())
        }
        if (view.status === Component.Loading)
            view.statusChanged.connect(make)
        else
            make()
        if (page.rowSource.toString().length > 0)
            Qt.createComponent(page.rowSource, Component.Asynchronous, page)
    }
    // qmllint enable unqualified
}
