/*
 * Turns codes joined by underscores into title-case words: "__LAB_b2b" gives "Lab B2b", and a code
 * of underscores alone gives an empty text.
 */
#include "order_origin_helper.h"

#include <QStringList>

namespace velto::orders {

QString OrderOriginHelper::pretty(const QString &code)
{
    QStringList words;
    for (const QString &piece : code.split(u'_', Qt::SkipEmptyParts))
        words << piece.left(1).toUpper() + piece.mid(1).toLower();
    return words.join(u' ');
}

QString OrderOriginHelper::channelLabel(const QString &code)
{
    if (code.isNull())
        return {};
    return pretty(code);
}

} // namespace velto::orders
