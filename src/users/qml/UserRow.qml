import QtQuick
import Velto.Kit
import Velto.Users

// A card of the users list (the paged list's rows): the row of the model, the capability
// flags and the presses handed to the list's controller.
UserCard {
    id: delegate

    required property int index
    required property string userId
    required property string fullName
    required property string initials
    required property string contact
    required property bool contactIsEmail
    required property var roles
    required property string statusText
    required property color statusColor
    readonly property PagedListView list: ListView.view as PagedListView
    readonly property LabUsersScreenController users: delegate.list
                                                      ? delegate.list.controller as LabUsersScreenController
                                                      : null

    objectName: "userCard:" + delegate.userId
    userName: delegate.fullName
    userInitials: delegate.initials
    userContact: delegate.contact
    emailContact: delegate.contactIsEmail
    roleChips: delegate.roles
    userStatus: delegate.statusText
    statusTint: delegate.statusColor
    width: delegate.list ? delegate.list.width - delegate.list.leftMargin - delegate.list.rightMargin : 0
    wide: delegate.list ? delegate.list.wide : false
    canEdit: delegate.users ? delegate.users.canEdit : false
    canDelete: delegate.users ? delegate.users.canDelete : false
    onEdited: delegate.users.openUserForm(delegate.index)
    onRemoved: delegate.users.deleteUser(delegate.index)
}
