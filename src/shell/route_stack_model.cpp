/*
 * Keeps a stack of pages as list rows and turns each change into row signals, so that a view can
 * keep the items whose rows stay. replaceFrom() compares the old rows with the wanted ones and
 * leaves the work to setLocation(), removeLast() and append(), which send the signals. A nested
 * stack belongs to this model from append() until its row goes.
 */
#include "route_stack_model.h"

#include "router.h"

#include <QUrlQuery>

namespace velto {

RouteStackModel::RouteStackModel(QObject *parent) : QAbstractListModel(parent) {}

int RouteStackModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant RouteStackModel::data(const QModelIndex &index, int role) const
{
    // Past this check the row is within range for at().
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const RouteEntry &e = m_entries.at(index.row());
    switch (role) {
    case KeyRole: return e.key;
    case Qt::DisplayRole:
    case ScreenRole: return e.screen;
    case LocationRole: return e.location;
    case ArgumentsRole: return e.arguments;
    case QueryRole: return queryOf(e.location);
    case PageUrlRole: return Router::pageFor(e.screen);
    case PlaceholderRole: return Router::isPlaceholder(e.screen);
    case PagesRole: return QVariant::fromValue(e.pages);
    default: return {};
    }
}

QHash<int, QByteArray> RouteStackModel::roleNames() const
{
    return {
        {KeyRole, "key"},     {ScreenRole, "screen"},   {LocationRole, "location"},       {ArgumentsRole, "arguments"},
        {QueryRole, "query"}, {PageUrlRole, "pageUrl"}, {PlaceholderRole, "placeholder"}, {PagesRole, "pages"}};
}

QVariantMap RouteStackModel::queryOf(const QString &location)
{
    QVariantMap map;
    const qsizetype mark = location.indexOf(u'?');
    if (mark < 0)
        return map;
    const qsizetype hash = location.indexOf(u'#', mark);
    // A length of -1 takes the rest; for "/a?x=1#f" mark is 2 and hash is 6, so three characters,
    // "x=1", are taken.
    const QUrlQuery query(location.mid(mark + 1, hash < 0 ? -1 : hash - mark - 1));
    for (const auto &[key, value] : query.queryItems(QUrl::FullyDecoded)) {
        if (!map.contains(key))
            map.insert(key, value);
    }
    return map;
}

QVariantMap RouteStackModel::get(int row) const
{
    QVariantMap map;
    if (row < 0 || row >= rowCount())
        return map;
    const QModelIndex idx = index(row);
    const auto names = roleNames();
    for (auto it = names.cbegin(); it != names.cend(); ++it)
        map.insert(QString::fromLatin1(it.value()), data(idx, it.key()));
    return map;
}

int RouteStackModel::replaceFrom(const QList<RouteEntry> &entries)
{
    int kept = 0;
    // Rows are kept only up to the first differing key: going from A, B, C to A, D, C keeps one
    // row, and C is removed and added anew.
    while (kept < m_entries.size() && kept < entries.size() && m_entries.at(kept).key == entries.at(kept).key)
        ++kept;

    // A kept row takes nothing but the location; its entry's arguments and `pages` are ignored, so
    // pass no new stack there.
    for (int i = 0; i < kept; ++i)
        setLocation(i, entries.at(i).location);
    while (m_entries.size() > kept)
        removeLast();
    for (qsizetype i = kept; i < entries.size(); ++i)
        append(entries.at(i));
    return kept;
}

void RouteStackModel::append(const RouteEntry &entry)
{
    const int row = int(m_entries.size());
    beginInsertRows({}, row, row);
    m_entries.append(entry);
    if (entry.pages)
        entry.pages->setParent(this);
    endInsertRows();
    emit countChanged();
}

void RouteStackModel::removeLast()
{
    if (m_entries.isEmpty())
        return;
    const int row = int(m_entries.size()) - 1;
    beginRemoveRows({}, row, row);
    RouteEntry gone = m_entries.takeLast();
    endRemoveRows();
    // Deleted from the event loop, as view items being torn down may still refer to the stack.
    if (gone.pages)
        gone.pages->deleteLater();
    emit countChanged();
}

void RouteStackModel::setTopLocation(const QString &location)
{
    if (!m_entries.isEmpty())
        setLocation(int(m_entries.size()) - 1, location);
}

void RouteStackModel::setLocation(int row, const QString &location)
{
    if (m_entries.at(row).location == location)
        return;
    m_entries[row].location = location;
    const QModelIndex idx = index(row);
    // The other roles do not depend on the location.
    emit dataChanged(idx, idx, {LocationRole, QueryRole});
}

} // namespace velto
