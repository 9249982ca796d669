/*
 * Holds the editor's cards and tells the views which rows and roles a change touches. The change
 * set sits beside the rows and is keyed by slab name, so a row's changed flag is worked out on
 * reading, and a change to the set refreshes that role for all rows before changesChanged goes
 * out. Row numbers are taken as given: apart from data(), the caller has to check them first.
 */
#include "slab_list_model.h"

#include <algorithm>

namespace velto {

int SlabListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant SlabListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const SlabRow &row = m_rows.at(index.row());
    switch (role) {
    case PositionRole: return index.row() + 1;
    case SlabNameRole: return row.slab.name;
    case NameTextRole: return row.nameText;
    case FromTextRole: return row.fromText;
    case ToTextRole: return row.toText;
    case FeeTextRole: return row.feeText;
    case ActiveRole: return row.slab.active;
    case ChangedRole: return m_changed.contains(row.slab.name);
    default: return {};
    }
}

QHash<int, QByteArray> SlabListModel::roleNames() const
{
    return {{PositionRole, "position"}, {SlabNameRole, "slabName"}, {NameTextRole, "nameText"},
            {FromTextRole, "fromText"}, {ToTextRole, "toText"},     {FeeTextRole, "feeText"},
            {ActiveRole, "active"},     {ChangedRole, "changed"}};
}

QList<Slab> SlabListModel::slabs() const
{
    QList<Slab> out;
    out.reserve(m_rows.size());
    for (const SlabRow &row : m_rows)
        out.append(row.slab);
    return out;
}

// The change set is left alone, since sortByFrom comes through here in the middle of a save, when
// the edits still count as unsaved.
void SlabListModel::reset(const QList<SlabRow> &rows)
{
    beginResetModel();
    m_rows = rows;
    endResetModel();
    emit countChanged();
}

void SlabListModel::append(const SlabRow &row)
{
    beginInsertRows(QModelIndex(), int(m_rows.size()), int(m_rows.size()));
    m_rows.append(row);
    endInsertRows();
    emit countChanged();
}

// With 4 rows, removing row 1 refreshes the positions of rows 1 and 2; removing row 3 refreshes
// none.
void SlabListModel::remove(int row)
{
    beginRemoveRows(QModelIndex(), row, row);
    m_rows.removeAt(row);
    endRemoveRows();
    emit countChanged();
    // Positions below it moved up.
    if (row < m_rows.size())
        emit dataChanged(index(row), index(int(m_rows.size()) - 1), {PositionRole});
}

// The field texts stay as typed, so a cart value name entered with outer spaces still shows them
// although the slab holds it trimmed. ChangedRole goes along because the flag follows the name,
// which may be new.
void SlabListModel::replaceSlab(int row, const Slab &slab)
{
    m_rows[row].slab = slab;
    emit dataChanged(index(row), index(row), {SlabNameRole, ActiveRole, ChangedRole});
}

void SlabListModel::setText(int row, Field field, const QString &text)
{
    SlabRow &r = m_rows[row];
    QString *target = field == Field::Name   ? &r.nameText
                      : field == Field::From ? &r.fromText
                      : field == Field::To   ? &r.toText
                                             : &r.feeText;
    if (*target == text)
        return;
    *target = text;
    const int role = field == Field::Name   ? NameTextRole
                     : field == Field::From ? FromTextRole
                     : field == Field::To   ? ToTextRole
                                            : FeeTextRole;
    emit dataChanged(index(row), index(row), {role});
}

void SlabListModel::sortByFrom()
{
    const auto byFrom = [](const SlabRow &a, const SlabRow &b) { return a.slab.from < b.slab.from; };
    // Rows already in order are not reset, which spares the cards a rebuild on such a save. Equal
    // starts count as in order.
    if (std::is_sorted(m_rows.cbegin(), m_rows.cend(), byFrom))
        return;
    QList<SlabRow> sorted = m_rows;
    std::stable_sort(sorted.begin(), sorted.end(), byFrom);
    // A reset, not a layout change: the cards' fields take their rows' texts afresh.
    reset(sorted);
}

void SlabListModel::record(const QString &name)
{
    if (!m_changed.contains(name))
        m_changed.append(name);
    changedRolesChanged();
}

void SlabListModel::forget(const QString &name)
{
    if (m_changed.removeOne(name))
        changedRolesChanged();
}

void SlabListModel::clearChanges()
{
    if (m_changed.isEmpty())
        return;
    m_changed.clear();
    changedRolesChanged();
}

void SlabListModel::changedRolesChanged()
{
    // All rows are refreshed, since several may share a name. Without rows there is no valid index
    // to report, but the count may still have changed, so changesChanged goes out regardless.
    if (!m_rows.isEmpty())
        emit dataChanged(index(0), index(int(m_rows.size()) - 1), {ChangedRole});
    emit changesChanged();
}

} // namespace velto
