/*
 * Supplies the paged list of staff users with its requests, rows, role values and error texts. The
 * base class handles the paging and calls the overrides here: fetchPage asks for one page,
 * readRows turns the answer into users, and roleOf formats a user through the usercard functions
 * whenever a view asks for a role.
 */
#include "user_list_model.h"

#include "user_api.h"
#include "user_card.h"

#include <QLoggingCategory>

#include <stdexcept>

#include <nlohmann/json.hpp>

Q_LOGGING_CATEGORY(lcUsers, "velto.users")

namespace velto {

UserListModel::UserListModel(QObject *parent)
    : PagedRows({{UserIdRole, "userId"},
                 {FullNameRole, "fullName"},
                 {InitialsRole, "initials"},
                 {ContactRole, "contact"},
                 {ContactIsEmailRole, "contactIsEmail"},
                 {RolesRole, "roles"},
                 {StatusTextRole, "statusText"},
                 {StatusColorRole, "statusColor"}},
                {}, &readRows, parent)
{
}

QFuture<ApiResponse<SearchResponse>> UserListModel::fetchPage(qint64 pageNumber)
{
    // Works on a copy, so the stored query keeps its own page number whichever page is fetched.
    UserQuery query = m_query;
    query.pageNumber = pageNumber;
    return UserApi().getUsers(query.body());
}

QList<User> UserListModel::readRows(const SearchResponse &page)
{
    // A page without rows is not a page of users.
    if (!page.rows)
        throw std::runtime_error("the answer has no rows");
    return page.rowsAs<User>();
}

QString UserListModel::thrownErrorMessage(const QString &error) const
{
    // The detail goes only to the log; the user gets the fixed text below.
    qCWarning(lcUsers).noquote() << QStringLiteral("Error fetching users: ") + error;
    return QStringLiteral("Error loading users");
}

// The server's message is left unnamed and unused, so both kinds of failure read the same on
// screen.
QString UserListModel::failedAnswerMessage(const QString &) const
{
    return QStringLiteral("Error loading users");
}

QVariant UserListModel::roleOf(const User &row, int role) const
{
    switch (role) {
    // Shares the full name, so a plain view that asks only for the display role still shows
    // something readable.
    case Qt::DisplayRole:
    case FullNameRole: return usercard::fullName(row);
    case UserIdRole: return row.id;
    case InitialsRole: return usercard::initials(row);
    case ContactRole: return usercard::contact(row);
    case ContactIsEmailRole: return usercard::contactIsEmail(row);
    case RolesRole: return usercard::roleChips(row);
    case StatusTextRole: return usercard::statusText(row.status);
    case StatusColorRole: return usercard::statusColour(row.status);
    default: return {};
    }
}

} // namespace velto
