#pragma once

#include "nav_destination.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace velto {

class AppContext;
class NavDestinationModel;

// The shell's navigation state for one location: the destinations that the access
// descriptor grants (or the fallback ones), the lab's own destinations inside a lab, the
// active route, the bottom bar's split and the rail's extended flag. Rebuilt whenever the
// location, the descriptor, the entity's descriptor or the capabilities change.
//
// QML:
//   location            input: the shell's location text (query included)
//   globalDestinations, entityDestinations   NavDestinationModel, the rail's two lists
//   barDestinations, moreDestinations        the bottom bar's items and the "More" sheet's rows
//   hasMore             the bar ends with "More"; moreSelected: a row of the sheet is active
//   activeRoute         the selected route, or empty
//   extended            the rail shows its labels; setUp(windowWidth) sets it once per shell
//                       (900 px or more), toggleExtended() flips it
//   choose(route)       goes to `route` unless it is the location; goHome() goes to "/dashboard"
class ProviderShellController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString location READ location WRITE setLocation NOTIFY locationChanged)
    Q_PROPERTY(velto::NavDestinationModel *globalDestinations READ globalDestinations CONSTANT)
    Q_PROPERTY(velto::NavDestinationModel *entityDestinations READ entityDestinations CONSTANT)
    Q_PROPERTY(velto::NavDestinationModel *barDestinations READ barDestinations CONSTANT)
    Q_PROPERTY(velto::NavDestinationModel *moreDestinations READ moreDestinations CONSTANT)
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY destinationsChanged)
    Q_PROPERTY(bool moreSelected READ moreSelected NOTIFY destinationsChanged)
    Q_PROPERTY(QString activeRoute READ activeRoute NOTIFY destinationsChanged)
    Q_PROPERTY(bool extended READ extended NOTIFY extendedChanged)

public:
    // The width from which the rail starts extended.
    static constexpr int extendedFromWidth = 900;

    explicit ProviderShellController(QObject *parent = nullptr);

    QString location() const { return m_location; }
    void setLocation(const QString &location);

    NavDestinationModel *globalDestinations() const { return m_global; }
    NavDestinationModel *entityDestinations() const { return m_entity; }
    NavDestinationModel *barDestinations() const { return m_bar; }
    NavDestinationModel *moreDestinations() const { return m_more; }
    bool hasMore() const;
    bool moreSelected() const;
    QString activeRoute() const { return m_activeRoute; }
    bool extended() const { return m_extended; }

    Q_INVOKABLE void setUp(int windowWidth);
    Q_INVOKABLE void toggleExtended();
    Q_INVOKABLE void choose(const QString &route);
    Q_INVOKABLE void goHome();

signals:
    void locationChanged();
    void destinationsChanged();
    void extendedChanged();

private:
    void rebuild();
    QList<NavDestination> entityDestinationsFor(const EntityContext &context);

    QPointer<AppContext> m_context;
    // The entity whose own descriptor is on its way (one rebuild when it lands).
    std::optional<EntityContext> m_awaitedContext;
    QString m_location;
    QString m_activeRoute;
    NavDestinationModel *m_global;
    NavDestinationModel *m_entity;
    NavDestinationModel *m_bar;
    NavDestinationModel *m_more;
    bool m_extended = false;
    bool m_setUp = false;
};

} // namespace velto
