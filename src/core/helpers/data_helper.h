#pragma once

#include "option.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QString>

namespace velto {

// Lookups shared by the screens.
class DataHelper
{
public:
    // The Material palette colour (primary shade) of an order status or stage code,
    // compared exactly; any other code, or none (a null text), is grey.
    static QColor getLabOrderStatusColor(const QString &status);

    // The options of the first collection with that name ("roles", "userStatus", ...);
    // empty when none matches.
    static QList<Option> parseOptions(const QList<EntityOption> &collections, const QString &name);

    // Whether a JSON Web Token's "exp" lies strictly after `now`. Only the expiry is
    // read; the signature is not checked. Never fails: a malformed token is invalid.
    static bool isValidToken(const QString &token, const QDateTime &now = QDateTime::currentDateTimeUtc());
};

} // namespace velto
