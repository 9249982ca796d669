/*
 * Translates locations into chains of pages, and screen names back into locations, through one
 * static tree of route patterns. match() applies redirect() until the location stands, then walks
 * the tree with matchRoute(), where the first fitting route in declaration order wins. location()
 * goes the other way: patternOf() finds the screen's full pattern and the parameters fill it in.
 * The tree is built on first use and shared by both directions, so a route added by addRoute()
 * serves both.
 */
#include "route_table.h"

#include "url_encoding.h"

#include <QStringList>
#include <QUrl>

#include <vector>

namespace velto {

namespace {

struct RouteDef
{
    QString pattern; // absolute at the top level, relative below a parent
    QString screen;
    QStringList arguments; // parameters handed to the screen, in this order
    bool inShell = false;
    std::vector<RouteDef> children;
};

RouteDef route(const char *pattern, const char *screen, QStringList arguments = {}, std::vector<RouteDef> children = {})
{
    return RouteDef{QString::fromLatin1(pattern), QString::fromLatin1(screen), std::move(arguments), false,
                    std::move(children)};
}

// Marks the whole subtree, so that every page of a matched chain carries the same flag;
// RouteMatch::inShell() looks at the first page alone.
RouteDef inShell(RouteDef def)
{
    def.inShell = true;
    for (auto &child : def.children)
        child = inShell(std::move(child));
    return def;
}

// Order matters among siblings: a literal segment has to stand before a ":name" that would also
// take it.
std::vector<RouteDef> &routes()
{
    static std::vector<RouteDef> table = [] {
        const QStringList lab{QStringLiteral("labId")};
        std::vector<RouteDef> t;
        // This pattern has no segments and so fits the start of any path; it takes only "/" itself
        // because it has no children.
        t.push_back(route("/", "SplashScreen"));
        t.push_back(route("/login", "LoginScreen"));
        t.push_back(route("/signup", "SignupScreen"));
        t.push_back(route("/auth/verification", "UserVerificationScreen"));
        t.push_back(route("/auth/forgot-password", "ForgotPasswordScreen"));
        t.push_back(route("/auth/reset-password/:userId", "ResetPasswordScreen", {"userId"}));
        // Signed-in pages, shown inside the shell page.
        t.push_back(inShell(route("/dashboard", "ProviderDashboardScreen")));
        t.push_back(inShell(route("/labs", "LabsScreen")));
        t.push_back(inShell(route(
            "/labs/:labId", "SingleLabScreen", lab,
            {
                // "bulk-mapping" before ":testId", so a test is never called "bulk-mapping".
                route("tests", "LabTestsScreen", lab,
                      {route("bulk-mapping", "BulkMappingScreen", lab),
                       route(":testId", "SingleTestScreen", {"labId", "testId"})}),
                route("users", "LabUsersScreen", lab),
                route("settings", "LabSettingsScreen", lab),
                route("reports/sales", "LabSalesReportScreen", lab),
                // "list" before ":settlementId", so a settlement is never called "list".
                route("settlements", "LabSettlementDashboardScreen", lab,
                      {route("list", "LabSettlementListScreen", lab),
                       route(":settlementId", "LabSettlementDetailScreen", {"settlementId"})}),
                route("edit", "EditLabScreen", lab),
                route("bulk-discount", "BulkDiscountScreen", lab,
                      {route("logs/:logId", "BulkDiscountLogDetailScreen", {"labId", "logId"})}),
                route("orders", "LabOrdersScreen", lab, {route(":orderId", "SingleOrderScreen", {"labId", "orderId"})}),
            })));
        t.push_back(inShell(route("/lab/create", "CreateLabScreen")));
        t.push_back(inShell(route("/pharmacies", "PharmaciesScreen")));
        t.push_back(inShell(route("/clinics", "ClinicsScreen")));
        t.push_back(inShell(
            route("/track/:userId/:entity/:entityId", "LocationTrackerScreen", {"userId", "entity", "entityId"})));
        return t;
    }();
    return table;
}

// Drops the first character without looking at it, so the path must begin with "/".
QStringList splitPath(const QString &path)
{
    // "/" has no segments; "/labs/7" has two. Empty segments ("//") are kept so they match nothing.
    if (path == QLatin1String("/"))
        return {};
    return path.mid(1).split(QLatin1Char('/'));
}

// Matches `def` against segments[from...]; on success fills `pages` and answers true.
bool matchRoute(const RouteDef &def, const QStringList &segments, qsizetype from, QVariantMap params,
                QList<RoutePage> &pages)
{
    // A child's pattern is relative; the slash is put in front because splitPath() drops one
    // character.
    const QStringList pattern = splitPath(def.pattern.startsWith(QLatin1Char('/')) ? def.pattern
                                                                                   : QLatin1Char('/') + def.pattern);
    if (from + pattern.size() > segments.size())
        return false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QString &want = pattern.at(i);
        const QString &have = segments.at(from + i);
        if (want.startsWith(QLatin1Char(':'))) {
            // An empty segment never fills a parameter, so "/labs//tests" does not match with an
            // empty labId.
            if (have.isEmpty())
                return false;
            // Decoding comes after the split, so an encoded slash stays inside its segment.
            // `params` is this call's own copy, and what a failed branch captured does not reach
            // its siblings.
            params.insert(want.mid(1), QUrl::fromPercentEncoding(have.toUtf8()));
        } else if (want != have) {
            return false;
        }
    }
    const qsizetype next = from + pattern.size();

    RoutePage page;
    page.screen = def.screen;
    // The page's path stays encoded as given and ends where this route ends: for
    // "/labs/7/orders/9" the chain gets "/labs/7", "/labs/7/orders" and the whole path.
    page.path = QLatin1Char('/') + segments.mid(0, next).join(QLatin1Char('/'));
    page.inShell = def.inShell;
    // `params` also holds what the parents captured, which is how "orders" receives labId though
    // its own pattern has no parameter.
    for (const QString &name : def.arguments)
        page.arguments.insert(name, params.value(name));

    if (next == segments.size()) {
        pages.append(page);
        return true;
    }
    for (const RouteDef &child : def.children) {
        // The child's pages are collected apart, so that this page can go in ahead of them once
        // the child has matched.
        QList<RoutePage> below;
        if (matchRoute(child, segments, next, params, below)) {
            pages.append(page);
            pages.append(below);
            return true;
        }
    }
    // A route that fits only the beginning of the path is no match: "/labs/7/nothing" fails here
    // and the caller tries its next route.
    return false;
}

// Brings a query part to one encoded form without encoding it twice: "a+b%20c" becomes "a b c" and
// then "a%20b%20c". The plus signs are replaced before decoding, so that a "%2B" remains a real
// plus and comes out as "%2B" again.
QString encodeQueryPart(const QString &text)
{
    QString decoded = text;
    decoded.replace(QLatin1Char('+'), QLatin1Char(' '));
    decoded = QUrl::fromPercentEncoding(decoded.toUtf8());
    return QString::fromLatin1(QUrl::toPercentEncoding(decoded));
}

// The path pattern of the route showing `screen` below `def`, parents' patterns joined.
std::optional<QStringList> patternOf(const RouteDef &def, const QString &screen)
{
    const QStringList own = splitPath(def.pattern.startsWith(QLatin1Char('/')) ? def.pattern
                                                                               : QLatin1Char('/') + def.pattern);
    // A parent is tested before its children, so the first route in declaration order that shows
    // the screen gives the pattern.
    if (def.screen == screen)
        return own;
    for (const RouteDef &child : def.children) {
        if (const auto below = patternOf(child, screen))
            return own + *below;
    }
    return std::nullopt;
}

} // namespace

void RouteTable::addRoute(const QString &pattern, const QString &screen, const QStringList &arguments, bool insideShell)
{
    RouteDef def{pattern, screen, arguments, false, {}};
    routes().push_back(insideShell ? inShell(std::move(def)) : std::move(def));
}

QString RouteTable::location(const QString &screen, const QVariantMap &parameters)
{
    for (const RouteDef &def : routes()) {
        const auto pattern = patternOf(def, screen);
        // Tests for no result, not for an empty list: "SplashScreen" has a pattern without
        // segments and correctly gives "/".
        if (!pattern)
            continue;
        QStringList segments;
        for (const QString &part : *pattern) {
            if (!part.startsWith(QLatin1Char(':'))) {
                segments << part;
                continue;
            }
            // Values are turned into text, so a labId given as the number 7 works like "7".
            const QString value = parameters.value(part.mid(1)).toString();
            if (value.isEmpty())
                return QString();
            segments << pathSegment(value);
        }
        return QLatin1Char('/') + segments.join(QLatin1Char('/'));
    }
    return QString();
}

std::optional<QString> RouteTable::redirect(const QString &location)
{
    const qsizetype mark = location.indexOf(QLatin1Char('?'));
    const QString path = mark < 0 ? location : location.left(mark);
    const QString query = mark < 0 ? QString() : location.mid(mark + 1);

    // Only the "/provider" segment itself is a prefix: "/providers" is a path of its own.
    static const QString prefix = QStringLiteral("/provider");
    if (path != prefix && !path.startsWith(prefix + QLatin1Char('/')))
        return std::nullopt;

    // "/provider/labs/" becomes "/labs/" and then "/labs"; both "/provider" and "/provider/"
    // become "/".
    QString newPath = path.mid(prefix.size());
    if (newPath.isEmpty())
        newPath = QStringLiteral("/");
    if (newPath.size() > 1 && newPath.endsWith(QLatin1Char('/')))
        newPath.chop(1);

    QStringList pairs;
    // The split works on the still encoded text, so a "%26" or "%3D" inside a value does not break
    // its pair. Empty pairs are dropped, and only the first "=" separates: "a=b=c" becomes
    // "a=b%3Dc".
    for (const QString &pair : query.split(QLatin1Char('&'), Qt::SkipEmptyParts)) {
        const qsizetype eq = pair.indexOf(QLatin1Char('='));
        if (eq < 0)
            pairs << encodeQueryPart(pair);
        else
            pairs << encodeQueryPart(pair.left(eq)) + QLatin1Char('=') + encodeQueryPart(pair.mid(eq + 1));
    }
    return newPath + QLatin1Char('?') + pairs.join(QLatin1Char('&'));
}

RouteMatch RouteTable::match(const QString &location)
{
    RouteMatch result;
    result.location = location;
    int rewrites = 0;
    // Each pass strips one prefix, so "/provider/provider/labs" takes two. The sixth rewrite is
    // refused, and the error names the location first asked for.
    while (const auto next = redirect(result.location)) {
        if (++rewrites > redirectLimit) {
            result.error = QStringLiteral("Too many redirects for %1").arg(location);
            return result;
        }
        result.location = *next;
    }

    const qsizetype mark = result.location.indexOf(QLatin1Char('?'));
    QString path = mark < 0 ? result.location : result.location.left(mark);
    // An empty location ends here too. A rewritten one does not, since redirect() always answers
    // with a leading slash.
    if (!path.startsWith(QLatin1Char('/'))) {
        result.error = QStringLiteral("No route for location: %1").arg(result.location);
        return result;
    }
    // Just one slash is forgiven: "/labs/" matches as "/labs", while "/labs//" keeps an empty
    // segment and goes to the not-found page.
    if (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);

    const QStringList segments = splitPath(path);
    // matchRoute() touches result.pages only when it succeeds, so a failed try leaves nothing
    // behind for the next one.
    for (const RouteDef &def : routes()) {
        if (matchRoute(def, segments, 0, {}, result.pages))
            return result;
    }
    // Every other path reaches the catch-all page outside the shell.
    result.pages.append(RoutePage{notFoundScreen(), path, {}, false});
    return result;
}

} // namespace velto
