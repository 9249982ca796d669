#pragma once

#include <QCoreApplication>
#include <QNetworkAccessManager>

namespace velto::test {

// The maps services' own network access, apart from the backend's: the application's child
// (none before their first request).
inline const QNetworkAccessManager *mapsNetwork()
{
    return QCoreApplication::instance()->findChild<QNetworkAccessManager *>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace velto::test
