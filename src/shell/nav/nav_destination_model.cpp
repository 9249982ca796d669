/*
 * Presents a list of destinations to QML together with one active route. Both change only through
 * set(), which compares the new values with the held ones and sends the smallest notice that
 * covers the difference: a reset, a change of the selected role, or nothing. Selection is not
 * stored per row but worked out from the active route on each read.
 */
#include "nav_destination_model.h"

namespace velto {

NavDestinationModel::NavDestinationModel(QObject *parent) : QAbstractListModel(parent) {}

int NavDestinationModel::rowCount(const QModelIndex &parent) const
{
    // A flat list has no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : int(m_destinations.size());
}

QVariant NavDestinationModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const NavDestination &d = m_destinations.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case LabelRole: return d.label;
    case IconRole: return QVariant::fromValue(d.icon);
    case SelectedIconRole: return QVariant::fromValue(d.selectedIcon);
    case RouteRole: return d.route;
    case EntityRole: return d.entityText();
    case EntityIdRole: return d.entityIdText();
    // An empty active route means that nothing is selected, even for an entry whose own route is
    // empty; hasSelected() keeps the same rule.
    case SelectedRole: return !m_active.isEmpty() && d.route == m_active;
    default: return {};
    }
}

QHash<int, QByteArray> NavDestinationModel::roleNames() const
{
    return {{LabelRole, "label"},      {IconRole, "glyph"},    {SelectedIconRole, "selectedGlyph"},
            {RouteRole, "route"},      {EntityRole, "entity"}, {EntityIdRole, "entityId"},
            {SelectedRole, "selected"}};
}

void NavDestinationModel::set(const QList<NavDestination> &destinations, const QString &activeRoute)
{
    if (destinations != m_destinations) {
        const bool countChanges = destinations.size() != m_destinations.size();
        beginResetModel();
        m_destinations = destinations;
        // The route changes inside the reset too, so views that read the rows again afterwards see
        // entries and selection that belong together.
        m_active = activeRoute;
        endResetModel();
        if (countChanges)
            emit countChanged();
        return;
    }
    if (activeRoute == m_active)
        return;
    m_active = activeRoute;
    // An empty list has no first or last row to build the changed range from.
    if (!m_destinations.isEmpty())
        emit dataChanged(index(0), index(int(m_destinations.size()) - 1), {SelectedRole});
}

bool NavDestinationModel::hasSelected() const
{
    if (m_active.isEmpty())
        return false;
    return std::any_of(m_destinations.cbegin(), m_destinations.cend(),
                       [this](const NavDestination &d) { return d.route == m_active; });
}

QString NavDestinationModel::routeAt(int row) const
{
    // Any row out of range, such as the -1 of a view without a current item, gives an empty route.
    return row >= 0 && row < m_destinations.size() ? m_destinations.at(row).route : QString();
}

} // namespace velto
