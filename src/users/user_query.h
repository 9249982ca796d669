#pragma once

#include "filter_values.h"
#include "json_fwd.h"

#include <QString>

#include <optional>

namespace velto {

// The filters and sort of the lab users list and its sheet: one role (the location's
// "role" presets it; sent as "roles", a list of one, and left out when not set), one
// status (the location's "status"), and the sort field with its order. Roles and
// statuses are the server's option sets "roles" and "userStatus".
const FilterSpecs &userFilterSpecs();

namespace userkeys {
inline const QString role = QStringLiteral("role");
inline const QString status = QStringLiteral("status");
inline const QString sortOn = QStringLiteral("sortOn");
inline const QString rolesSet = QStringLiteral("roles");
inline const QString statusSet = QStringLiteral("userStatus");
} // namespace userkeys

// One search of a lab's users, its keys in the server's order.
struct UserQuery
{
    static constexpr int pageSize = 15;

    QString labId;
    qint64 pageNumber = 1;
    std::optional<QString> queryString;
    FilterValues filters{userFilterSpecs()};

    Json body() const;
};

} // namespace velto
