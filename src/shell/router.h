#pragma once

#include "navigator.h"
#include "route_stack_model.h"

#include <QObject>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>

class QQmlEngine;
class QJSEngine;

namespace velto {

struct RouteMatch;

// Follows every page change of the router, those inside the shell included. Observers
// are not owned and must be removed before they go.
class RouteObserver
{
public:
    enum class Change { Push, Pop, Replace };
    virtual ~RouteObserver() = default;
    // After the change: the location now shown and the one shown before.
    virtual void didChangePage(Change change, const QString &location, const QString &previous) = 0;
};

// The application's router: the root page stack and, inside its shell page, the shell's
// own stack, as list models that QML shows with RouteStack. go() keeps the pages that
// the old and the new location share, so the shell and its screens survive navigation
// between its destinations; push() adds the location's page; pop() removes the top one.
//
// QML: Router.go(location), Router.push(location), Router.pop(), Router.canPop,
// Router.currentLocation, Router.rootStack, Router.shellStack.
class Router : public QObject, public Navigator
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(velto::RouteStackModel *rootStack READ rootStack CONSTANT)
    // The stack of the topmost shell page on the root stack, or null.
    Q_PROPERTY(velto::RouteStackModel *shellStack READ shellStack NOTIFY shellStackChanged)
    Q_PROPERTY(QString currentLocation READ currentLocation NOTIFY currentLocationChanged)
    Q_PROPERTY(bool canPop READ canPop NOTIFY canPopChanged)

public:
    // Starts at "/".
    // No default constructor: QML must use the process-wide instance (create()).
    explicit Router(QObject *parent);

    // The process-wide router.
    static Router *instance();
    static Router *create(QQmlEngine *, QJSEngine *);

    Q_INVOKABLE void go(const QString &location) override;
    Q_INVOKABLE void push(const QString &location) override;
    Q_INVOKABLE void pop() override;
    bool canPop() const override;
    QString currentLocation() const override;

    RouteStackModel *rootStack() const { return m_root; }
    RouteStackModel *shellStack() const;

    // The QML page that shows a screen. Subsystems register their screens at start-up;
    // an unregistered screen shows the generic placeholder page.
    static void registerScreen(const QString &screen, const QUrl &page);
    static QUrl pageFor(const QString &screen);
    static bool isPlaceholder(const QString &screen);
    // Work a screen starts as soon as go() knows its location, before the page is made
    // (the request its page will make first), with the location's path arguments.
    using Prefetch = std::function<void(const QVariantMap &arguments)>;
    static void registerPrefetch(const QString &screen, Prefetch prefetch);

    static QString shellScreen() { return QStringLiteral("MainScreen"); }

    void addObserver(RouteObserver *observer);
    void removeObserver(RouteObserver *observer);

signals:
    void currentLocationChanged();
    void canPopChanged();
    void shellStackChanged();

private:
    // Emits the change signals for whatever a navigation changed.
    class Change;
    static QList<RouteEntry> entriesOf(const RouteMatch &match);
    RouteEntry newShell(const QString &location, const QList<RouteEntry> &pages);

    RouteStackModel *m_root;
    QList<RouteObserver *> m_observers;
};

} // namespace velto
