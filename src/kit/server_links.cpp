/*
 * Filters server-supplied text down to app paths and web picture addresses, by string and URL
 * checks alone.
 */
#include "server_links.h"

#include <QUrl>

namespace velto::server_links {

bool isInAppLink(const QString &link)
{
    return link.startsWith(u'/') && !link.startsWith(QLatin1String("//")) && !link.contains(u'\\');
}

QString imageAddress(const QString &address)
{
    const QString trimmed = address.trimmed();
    if (trimmed.isEmpty())
        return QString();
    // Strict mode makes malformed text an invalid URL, where tolerant parsing would try to repair
    // it.
    const QUrl url(trimmed, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != u"http" && scheme != u"https"))
        return QString();
    return url.toString(QUrl::FullyEncoded);
}

} // namespace velto::server_links
