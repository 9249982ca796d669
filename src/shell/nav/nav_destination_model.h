#pragma once

#include "nav_destination.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

namespace velto {

// A list of shell destinations with the active one marked. Roles (QML names):
//   label, glyph, selectedGlyph (iconGlyph: the destination's icon and selectedIcon), route, entity, entityId (empty when none),
//   selected (its route is the active route; two entries with one route are both selected).
class NavDestinationModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the shell")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Role {
        LabelRole = Qt::UserRole + 1,
        IconRole,
        SelectedIconRole,
        RouteRole,
        EntityRole,
        EntityIdRole,
        SelectedRole
    };

    explicit NavDestinationModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Resets only when the entries change; a new active route alone updates `selected`.
    void set(const QList<NavDestination> &destinations, const QString &activeRoute);
    const QList<NavDestination> &destinations() const { return m_destinations; }
    // Whether any entry is the active one (the "More" item is drawn selected then).
    bool hasSelected() const;

    Q_INVOKABLE QString routeAt(int row) const;

signals:
    void countChanged();

private:
    QList<NavDestination> m_destinations;
    QString m_active;
};

} // namespace velto
