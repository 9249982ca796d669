#pragma once

#include "paged_rows_model.h"
#include "user.h"
#include "user_query.h"

#include <QtQml/qqmlregistration.h>

namespace velto {

// The staff users of a lab's search, fifteen to a page, in the server's order. A page
// that fails or does not read says "Error loading users" (the reason goes to the console).
//
// Roles: userId, fullName, initials, contact, contactIsEmail, roles (the role chips'
// texts), statusText, statusColor.
class UserListModel : public PagedRows<User>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the lab users screen")

public:
    enum Role {
        UserIdRole = Qt::UserRole + 1,
        FullNameRole,
        InitialsRole,
        ContactRole,
        ContactIsEmailRole,
        RolesRole,
        StatusTextRole,
        StatusColorRole,
    };

    explicit UserListModel(QObject *parent = nullptr);

    // The query of the next load; its page number is the model's own.
    void setQuery(const UserQuery &query) { m_query = query; }
    const UserQuery &query() const { return m_query; }

protected:
    QFuture<ApiResponse<SearchResponse>> fetchPage(qint64 pageNumber) override;
    static QList<User> readRows(const SearchResponse &page);
    QVariant roleOf(const User &row, int role) const override;
    QString thrownErrorMessage(const QString &error) const override;
    QString failedAnswerMessage(const QString &message) const override;

private:
    UserQuery m_query;
};

} // namespace velto
