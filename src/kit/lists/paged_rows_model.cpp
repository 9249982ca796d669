/*
 * Serves a flat list to Qt's views through the size, key and role hooks a subclass supplies, and
 * refuses loads without the needed capability. Busy codes are held by row key, apart from the
 * rows, so a change updates them first and then looks up the key's present row to notify its
 * views. That lookup is linear and answers the first match.
 */
#include "paged_rows_model.h"

#include "capability_service.h"
#include "screen_context.h"

namespace velto {

PagedRowsModel::PagedRowsModel(QHash<int, QByteArray> roles, QList<int> busyRoles, QObject *parent)
    : PagedListModel(parent), m_roles(std::move(roles)), m_busyRoles(std::move(busyRoles))
{
}

bool PagedRowsModel::canLoad() const
{
    if (m_capability.isEmpty())
        return true;
    ScreenContext *context = ScreenContext::current();
    return context && context->capabilities().hasCapability(m_capability);
}

int PagedRowsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : rowsSize();
}

QVariant PagedRowsModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    return roleData(index.row(), role);
}

int PagedRowsModel::rowOf(const QString &key) const
{
    const int n = rowsSize();
    for (int row = 0; row < n; ++row) {
        if (keyOfRow(row) == key)
            return row;
    }
    return -1;
}

void PagedRowsModel::setBusy(const QString &key, const QString &code, bool busy)
{
    // The subscript creates an empty set for an unknown key; the check below removes it again, so
    // only keys with codes stay stored.
    QSet<QString> &codes = m_busy[key];
    if (busy)
        codes.insert(code);
    else
        codes.remove(code);
    if (codes.isEmpty())
        m_busy.remove(key);
    if (const int row = rowOf(key); row >= 0)
        rowChanged(row, m_busyRoles);
}

void PagedRowsModel::clearBusy(const QString &key)
{
    if (m_busy.remove(key))
        if (const int row = rowOf(key); row >= 0)
            rowChanged(row, m_busyRoles);
}

void PagedRowsModel::rowChanged(int row, const QList<int> &roles)
{
    emit dataChanged(index(row), index(row), roles);
}

void PagedRowsModel::allRowsChanged(const QList<int> &roles)
{
    // An empty list has no last index to name; three rows are announced as 0 to 2 in one signal.
    if (const int n = rowsSize(); n > 0)
        emit dataChanged(index(0), index(n - 1), roles);
}

} // namespace velto
