/*
 * Turns locations into page stacks and tells QML and the observers what changed. go(), push() and
 * pop() resolve and check first, then edit the root stack and the shell's nested stack under a
 * Change object, which compares the state before and after and sends the notifications at the end.
 * The shell's row on the root stack repeats the location of its topmost nested page, so both must
 * be updated together. Two static tables, open to registration, lead from screen names to QML
 * pages and prefetch functions.
 */
#include "router.h"

#include "frame_views.h"
#include "screen_context.h"

#include "route_table.h"

#include <QHash>
#include <QJSEngine>
#include <QLoggingCategory>
#include <QQmlEngine>

Q_LOGGING_CATEGORY(lcRouter, "velto.router")

namespace velto {

namespace {

// Static inside a function, so that a registration made during static initialisation already finds
// the table built.
QHash<QString, Router::Prefetch> &screenPrefetches()
{
    static QHash<QString, Router::Prefetch> prefetches;
    return prefetches;
}

QHash<QString, QUrl> &screenPages()
{
    static QHash<QString, QUrl> pages{
        {RouteTable::notFoundScreen(), QUrl(QStringLiteral("qrc:/qt/qml/Velto/Shell/qml/NotFoundPage.qml"))},
        {RouteTable::errorScreen(), QUrl(QStringLiteral("qrc:/qt/qml/Velto/Shell/qml/RouterErrorPage.qml"))},
        {Router::shellScreen(), QUrl(QStringLiteral("qrc:/qt/qml/Velto/Shell/nav/qml/MainScreen.qml"))},
        {QStringLiteral("PharmaciesScreen"),
         QUrl(QStringLiteral("qrc:/qt/qml/Velto/Shell/nav/qml/PharmaciesScreen.qml"))},
        {QStringLiteral("ClinicsScreen"), QUrl(QStringLiteral("qrc:/qt/qml/Velto/Shell/nav/qml/ClinicsScreen.qml"))},
        {QStringLiteral("SplashScreen"), QUrl(QStringLiteral("qrc:/qt/qml/Velto/Shell/auth/qml/SplashScreen.qml"))},
        {QStringLiteral("LoginScreen"), QUrl(QStringLiteral("qrc:/qt/qml/Velto/Shell/auth/qml/LoginScreen.qml"))},
        {QStringLiteral("SignupScreen"), QUrl(QStringLiteral("qrc:/qt/qml/Velto/Shell/account/qml/SignupScreen.qml"))},
        {QStringLiteral("UserVerificationScreen"),
         QUrl(QStringLiteral("qrc:/qt/qml/Velto/Shell/account/qml/UserVerificationScreen.qml"))},
        {QStringLiteral("ForgotPasswordScreen"),
         QUrl(QStringLiteral("qrc:/qt/qml/Velto/Shell/account/qml/ForgotPasswordScreen.qml"))},
        {QStringLiteral("ResetPasswordScreen"),
         QUrl(QStringLiteral("qrc:/qt/qml/Velto/Shell/account/qml/ResetPasswordScreen.qml"))},
    };
    return pages;
}

const QUrl &placeholderPage()
{
    static const QUrl url(QStringLiteral("qrc:/qt/qml/Velto/Shell/qml/PlaceholderPage.qml"));
    return url;
}

} // namespace

// A scope guard around one navigation. It must be created before the stacks are touched, as its
// constructor records the old state, and it must live until the last edit, as its destructor sends
// the notifications. This also covers the early return in go().
class Router::Change
{
public:
    Change(Router *r, RouteObserver::Change kind)
        : m_router(r), m_kind(kind), m_location(r->currentLocation()), m_canPop(r->canPop()), m_shell(r->shellStack())
    {
    }
    ~Change()
    {
        // Read before the first signal, because a slot may navigate again; the observers are still
        // told where this change led.
        const QString location = m_router->currentLocation();
        // The old shell may already be due for deletion; its pointer is only compared, not
        // followed.
        if (m_router->shellStack() != m_shell)
            emit m_router->shellStackChanged();
        if (m_router->canPop() != m_canPop)
            emit m_router->canPopChanged();
        if (location != m_location)
            emit m_router->currentLocationChanged();
        // A push or pop always changes the pages; a go only when it leads elsewhere.
        if (m_kind != RouteObserver::Change::Replace || location != m_location) {
            const QList<RouteObserver *> observers = m_router->m_observers; // may change meanwhile
            for (RouteObserver *observer : observers)
                observer->didChangePage(m_kind, location, m_location);
        }
    }

private:
    Router *m_router;
    RouteObserver::Change m_kind;
    QString m_location;
    bool m_canPop;
    RouteStackModel *m_shell;
};

Router::Router(QObject *parent) : QObject(parent), m_root(new RouteStackModel(this))
{
    // The root stack is empty until this first go() has filled it, which is why the readers below
    // check isEmpty().
    go(QStringLiteral("/"));
}

Router *Router::instance()
{
    static Router *router = new Router(nullptr);
    return router;
}

Router *Router::create(QQmlEngine *, QJSEngine *)
{
    Router *r = instance();
    QJSEngine::setObjectOwnership(r, QJSEngine::CppOwnership);
    return r;
}

// The result is never empty, since a match has either an error or at least one page; push() relies
// on this. The key joins screen and path, as in "SingleLabScreen /labs/7", so another lab is a new
// page while another query is the same one. Only the leaf carries the full location with its
// query.
QList<RouteEntry> Router::entriesOf(const RouteMatch &match)
{
    QList<RouteEntry> entries;
    if (!match.error.isEmpty()) {
        entries.append(RouteEntry{RouteTable::errorScreen(),
                                  RouteTable::errorScreen(),
                                  match.location,
                                  {{QStringLiteral("error"), match.error}},
                                  nullptr});
        return entries;
    }
    for (qsizetype i = 0; i < match.pages.size(); ++i) {
        const RoutePage &page = match.pages.at(i);
        const bool leaf = i == match.pages.size() - 1;
        entries.append(RouteEntry{page.screen + QLatin1Char(' ') + page.path, page.screen,
                                  leaf ? match.location : page.path, page.arguments, nullptr});
    }
    return entries;
}

// `pages` must not be empty, because currentLocation() reads the top of the nested stack. The
// router is the parent only until the entry is appended to the root stack, which then takes over
// the nested one.
RouteEntry Router::newShell(const QString &location, const QList<RouteEntry> &pages)
{
    auto *stack = new RouteStackModel(this);
    for (const RouteEntry &page : pages)
        stack->append(page);
    return RouteEntry{shellScreen(), shellScreen(), location, {}, stack};
}

void Router::go(const QString &location)
{
    const RouteMatch match = RouteTable::match(location);
    // The page is made once the stack views catch up; what it will ask for leaves now.
    if (!match.pages.isEmpty()) {
        const RoutePage &leaf = match.pages.constLast();
        // The table may hold an empty function for a screen, so the function is tested as well as
        // the entry.
        if (const auto prefetch = screenPrefetches().constFind(leaf.screen);
            prefetch != screenPrefetches().cend() && *prefetch)
            (*prefetch)(leaf.arguments);
    }
    const QList<RouteEntry> pages = entriesOf(match);
    Change change(this, RouteObserver::Change::Replace);
    // An error comes this way too, as its match has no pages. No key here equals the shell's, so
    // an open shell is dropped with its stack.
    if (!match.inShell()) {
        m_root->replaceFrom(pages);
        return;
    }
    // One shell page on the root stack; a shell already at the bottom is kept with the
    // pages it shares with the new location.
    if (!m_root->isEmpty() && m_root->at(0).pages) {
        // The shell's key is equal, so its row stays with its nested stack, the null `pages` is
        // ignored and rows above it are dropped. The nested stack is then compared in turn: from
        // "/labs/7/orders/9" to "/labs/7/tests" the lab page stays, two pages go and one is added.
        m_root->replaceFrom({RouteEntry{shellScreen(), shellScreen(), match.location, {}, nullptr}});
        m_root->at(0).pages->replaceFrom(pages);
    } else {
        m_root->replaceFrom({newShell(match.location, pages)});
    }
}

void Router::push(const QString &location)
{
    const RouteMatch match = RouteTable::match(location);
    // Only the leaf is pushed; unlike go(), the parent pages of the location are not stacked below
    // it.
    const RouteEntry leaf = entriesOf(match).constLast();
    Change change(this, RouteObserver::Change::Push);
    if (!match.inShell()) {
        m_root->append(leaf);
    } else if (!m_root->isEmpty() && m_root->top().pages) {
        m_root->top().pages->append(leaf);
        // Keeps the shell's row in step with the page now on top inside it.
        m_root->setTopLocation(leaf.location);
    } else {
        // Above a page outside the shell (the not-found page), a new shell page opens.
        m_root->append(newShell(leaf.location, {leaf}));
    }
}

void Router::pop()
{
    // Checked before the Change exists, so a refused pop notifies nobody.
    if (!canPop()) {
        qCWarning(lcRouter) << "Nothing to pop at" << currentLocation();
        return;
    }
    Change change(this, RouteObserver::Change::Pop);
    RouteStackModel *shell = m_root->top().pages;
    // The shell's own pages go first. When only one is left, canPop() has ensured a second root
    // row, so the whole shell can go and uncover the page below.
    if (shell && shell->rowCount() > 1) {
        shell->removeLast();
        m_root->setTopLocation(shell->top().location);
    } else {
        m_root->removeLast();
    }
}

bool Router::canPop() const
{
    if (m_root->isEmpty())
        return false;
    const RouteStackModel *shell = m_root->top().pages;
    // The last page always stays: a single root row can be popped only inside a shell holding at
    // least two pages.
    return m_root->rowCount() > 1 || (shell && shell->rowCount() > 1);
}

QString Router::currentLocation() const
{
    if (m_root->isEmpty())
        return {};
    const RouteEntry &top = m_root->top();
    return top.pages ? top.pages->top().location : top.location;
}

RouteStackModel *Router::shellStack() const
{
    // Searched from the top down, because a page outside the shell, such as a pushed not-found
    // page, may cover the shell.
    for (int row = m_root->rowCount() - 1; row >= 0; --row) {
        if (m_root->at(row).pages)
            return m_root->at(row).pages;
    }
    return nullptr;
}

void Router::addObserver(RouteObserver *observer)
{
    // Null and repeated observers are ignored, so one observer hears of a change once.
    if (observer && !m_observers.contains(observer))
        m_observers.append(observer);
}

void Router::removeObserver(RouteObserver *observer)
{
    m_observers.removeAll(observer);
}

void Router::registerPrefetch(const QString &screen, Prefetch prefetch)
{
    // A later registration for the same screen replaces the earlier one.
    screenPrefetches().insert(screen, std::move(prefetch));
}

// Register before the page is shown: rows already on a stack get no dataChanged from here.
void Router::registerScreen(const QString &screen, const QUrl &page)
{
    screenPages().insert(screen, page);
}

QUrl Router::pageFor(const QString &screen)
{
    return screenPages().value(screen, placeholderPage());
}

bool Router::isPlaceholder(const QString &screen)
{
    return !screenPages().contains(screen);
}

namespace {
// The kit's pages reach navigation and the app bar through seams; whatever program holds
// the router lends them both before any page loads.
void lendFrameToKit()
{
    // A function is lent instead of a pointer, so the router need not exist yet.
    ScreenContext::setDefaultNavigator([]() -> Navigator * { return Router::instance(); });
    FrameViews::setAppBar(QUrl(QStringLiteral("qrc:/qt/qml/Velto/Shell/nav/qml/CustomAppBar.qml")));
}
} // namespace
// Runs during static initialisation, before main() in a program that links this in.
Q_CONSTRUCTOR_FUNCTION(lendFrameToKit)

} // namespace velto
