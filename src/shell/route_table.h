#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace velto {

// One page of a matched location, parent pages first.
struct RoutePage
{
    QString screen;        // the screen to build, e.g. "SingleOrderScreen"
    QString path;          // the part of the path this page matched, e.g. "/labs/7/orders/9"
    QVariantMap arguments; // the path parameters the screen is built with, decoded once
    bool inShell = false;  // shown inside the signed-in shell
};

struct RouteMatch
{
    QString location;       // the location after redirects, query included
    QList<RoutePage> pages; // empty when error is set
    QString error;          // nothing can show the location (not a path, endless redirects)

    bool inShell() const { return !pages.isEmpty() && pages.constFirst().inShell; }
};

// The application's route table and its "/provider" rewrite, as pure functions.
class RouteTable
{
public:
    // How many rewrites one navigation may go through before it is given up.
    static constexpr int redirectLimit = 5;

    static QString notFoundScreen() { return QStringLiteral("NotFoundPage"); }
    static QString errorScreen() { return QStringLiteral("RouterErrorPage"); }

    // The rewritten location, or nothing when the location stands. "/provider" and
    // "/provider/..." lose that prefix and one trailing slash; the query is kept and the
    // result always carries a query mark ("/provider/labs" gives "/labs?").
    static std::optional<QString> redirect(const QString &location);

    // Redirects, then matches the path against the table in declaration order, depth
    // first. A path that no route takes gives the not-found page (outside the shell).
    static RouteMatch match(const QString &location);

    // The location of the route that shows `screen` (e.g. "SingleOrderScreen"), each
    // ":name" of its path filled with parameters[name] as one encoded segment. Empty when
    // no route shows the screen or a parameter is missing or empty, so that a caller's
    // slip goes nowhere rather than to a wrong page.
    static QString location(const QString &screen, const QVariantMap &parameters = {});

    // Adds a top-level route after the table's own, for a screen the application does not
    // ship (a test's sample screen): `pattern` is an absolute path with ":name" parameters,
    // `arguments` the parameters the screen is built with. Both match() and location() take
    // it from then on; a route the table already serves stays the table's.
    static void addRoute(const QString &pattern, const QString &screen, const QStringList &arguments = {},
                         bool inShell = true);
};

} // namespace velto
