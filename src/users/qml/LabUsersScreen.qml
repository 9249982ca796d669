import QtQuick
import QtQuick.Controls
import Velto.Kit
import Velto.Users

// The staff users of a lab (/labs/:labId/users) on the list page: search, the filter
// sheet (role, status, sort) with its badge, the total with "Clear filters", and the users
// fifteen at a time as the list scrolls. The location's "role" and "status" preset the
// filters once. With the user-management capabilities "Add User" opens the user form, a
// card's buttons edit its user or delete it after the confirmation.
PagedListPage {
    id: page

    property string labId

    objectName: "labUsersScreen"
    controller: LabUsersScreenController {
        id: usersController
        labId: page.labId
        onUserFormOpened: form => formDialog.show(form)
    }
    rowSource: Qt.resolvedUrl("UserRow.qml")
    loadingMoreText: "Loading more users..."
    searchHint: "Search users..."
    searchHintWide: "Search users by name, email, or phone..."
    searchLabel: "Search users"
    totalSuffix: " total users"
    errorTitle: "Couldn't load users"
    emptyGlyph: IconHelper.getLucideIcon("users")
    emptyTitle: "No users yet"
    emptyMessage: "Get started by adding your first user"
    emptyActionLabel: usersController.canCreate ? "Add User" : ""
    emptyAction: function() { usersController.openUserForm(-1) }
    emptyActionGlyph: IconHelper.getLucideIcon("user-plus")
    filteredTitle: "No users found"
    filteredMessage: "Try adjusting your search or filters"
    searchName: "userSearch"
    totalName: "totalUsers"
    listName: "usersList"
    emptyName: "usersEmpty"
    waitingName: "usersWaitingForUser"
    contentName: "usersContent"
    // The skeleton and the filter panel are made by other objects (a loader, the filter
    // panel), not bound to this file's context: they reach its ids the unbound way.
    // qmllint disable unqualified
    skeleton: Component {
        Column {
            id: skeletonColumn
            padding: page.wide ? 16 : 12
            spacing: 12
            Repeater {
                model: 5
                LabCardSkeleton {
                    width: skeletonColumn.width - 2 * skeletonColumn.padding
                }
            }
        }
    }
    filterPanel: Component {
        UserFilter {
            values: usersController.filters
            screen: usersController
        }
    }
    // qmllint enable unqualified

    floatingButton: addUser

    FilledButton {
        id: addUser
        objectName: "addUser"
        visible: usersController.canCreate && usersController.hasUser
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: page.wide ? 24 : 16
        leftPadding: 20
        rightPadding: 20
        text: "Add User"
        glyph: IconHelper.getLucideIcon("user-plus")
        onClicked: usersController.openUserForm(-1)
    }

    UserFormDialog {
        id: formDialog
        onDiscarded: form => usersController.discardUserForm(form)
    }
}
