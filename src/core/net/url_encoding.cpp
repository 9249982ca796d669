/*
 * Percent-encodes the UTF-8 bytes of text placed in a URL path or query.
 */
#include "url_encoding.h"

#include <QUrl>

namespace velto {

QString pathSegment(const QString &value)
{
    // toPercentEncoding leaves dots alone, so ".." becomes "%2E%2E" here.
    if (value == QLatin1String(".") || value == QLatin1String(".."))
        return QString(value).replace(u'.', QLatin1String("%2E"));
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

QString queryValue(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

} // namespace velto
