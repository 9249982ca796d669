/*
 * Opens one QML window at a time for a view test and drives it with real key and mouse events.
 * Whichever way a window is opened, newEngine() first closes the last one and makes a fresh
 * engine, so pointers taken from an earlier window are dead after the next open. Finders start
 * from the current window and give null, false or an empty result when there is none. Clicks wait
 * until the target stops moving, and typing goes to whatever has the focus, so a click into an
 * entry comes before its text.
 */
#include "view_window.h"

#include "keyboard_paths.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

#include <algorithm>
#include <functional>

namespace velto::test {

ViewWindow::ViewWindow()
{
    // The app's keyboard paths, as the program installs them at start.
    KeyboardPaths::install();
}

ViewWindow::~ViewWindow()
{
    // m_window is a QPointer and owns nothing: without this call the window would outlive its
    // engine.
    close();
}

namespace {

// Keys go to the active window only. Offscreen every shown window is active; on a display
// without a window manager (Xvfb) it becomes so only when asked.
bool shownAndActive(QQuickWindow *window)
{
    // Exposure comes first, as activation is asked of a window already on screen. Either wait
    // running out gives false.
    if (!QTest::qWaitForWindowExposed(window))
        return false;
    window->requestActivate();
    return QTest::qWaitForWindowActive(window);
}

} // namespace

void ViewWindow::newEngine()
{
    // The old window goes before its engine is replaced. A new engine also means that QML
    // singletons start afresh for each window.
    close();
    m_engine = std::make_unique<QQmlEngine>();
    m_engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
}

bool ViewWindow::openPage(const QUrl &page, const QVariantMap &args, QSize size)
{
    if (!openFile(QStringLiteral(VELTO_PAGE_WINDOW_QML), {{"width", size.width()}, {"height", size.height()}}))
        return false;
    if (!shownAndActive(m_window))
        return false;
    // The QML function takes untyped parameters, which the meta-object system sees as QVariant,
    // hence both Q_ARG types. The result true says that the window is up and active, not that the
    // page loaded.
    QMetaObject::invokeMethod(m_window, "show", Q_ARG(QVariant, page), Q_ARG(QVariant, args));
    return true;
}

QQuickWindow *ViewWindow::openFile(const QString &path, const QVariantMap &properties)
{
    newEngine();
    QQmlComponent component(m_engine.get(), QUrl::fromLocalFile(path));
    QObject *root = component.createWithInitialProperties(properties);
    m_window = qobject_cast<QQuickWindow *>(root);
    // A root of another type than a window fails the cast and is deleted here, as nobody else
    // holds it. After a failed creation root is null, and deleting null does nothing.
    if (!m_window) {
        qWarning().noquote() << component.errorString();
        delete root;
    }
    return m_window;
}

QQuickWindow *ViewWindow::openInline(const QByteArray &body, QSize size, QString *error, const QByteArray &imports,
                                     const QVariantMap &properties)
{
    newEngine();
    QQmlComponent component(m_engine.get());
    component.setData("import QtQuick\nimport QtQuick.Controls\nimport Velto.Kit\nimport Velto.Shell\n" + imports +
                          "ApplicationWindow {\n id: window\n visible: true\n" + body + "\n}\n",
                      QUrl(QStringLiteral("qrc:/test/Window.qml")));
    if (component.isError()) { // creating from a broken component crashes in Qt 6.4
        *error = component.errorString();
        return nullptr;
    }
    // `size` is put in last, so it wins over a width or height in `properties`.
    QVariantMap initial = properties;
    initial.insert(QStringLiteral("width"), size.width());
    initial.insert(QStringLiteral("height"), size.height());
    QObject *root = component.createWithInitialProperties(initial);
    m_window = qobject_cast<QQuickWindow *>(root);
    if (!m_window) {
        *error = component.errorString();
        delete root;
    }
    return m_window;
}

QQuickWindow *ViewWindow::openStyled(const QByteArray &body, QSize size, const QByteArray &imports,
                                     const QVariantMap &properties)
{
    QString error;
    // The widget host is declared after `body`, so at equal z it is stacked over the body's items.
    QQuickWindow *window = openInline(" color: Theme.colors.scaffoldBackground\n"
                                      " Material.theme: Theme.dark ? Material.Dark : Material.Light\n"
                                      " Material.primary: Theme.primary\n Material.accent: Theme.accent\n"
                                      " Material.background: Theme.background\n"
                                      " Material.foreground: Theme.foreground\n" +
                                          body +
                                          "\n WidgetHost { objectName: 'widgetHost'; anchors.fill: parent; "
                                          "toastDuration: 1500 }",
                                      size, &error, "import QtQuick.Controls.Material\n" + imports);
    if (!window) {
        qWarning().noquote() << error;
        return nullptr;
    }
    // Set after creation, so the body's bindings have already run once with the declared defaults.
    for (auto p = properties.begin(); p != properties.end(); ++p)
        window->setProperty(p.key().toUtf8().constData(), p.value());
    // When the window does not become active the caller gets null, but m_window still holds it and
    // close() deletes it.
    return shownAndActive(window) ? window : nullptr;
}

void ViewWindow::close()
{
    // Items and bindings use the engine until they are destroyed, so the window goes first. The
    // QPointer then turns null, which makes a second close() harmless.
    delete m_window;
    m_engine.reset();
}

QObject *ViewWindow::find(const QString &name, QObject *in) const
{
    QObject *root = in ? in : m_window.data();
    return root ? findNamed(root, name) : nullptr;
}

QQuickItem *ViewWindow::item(const QString &name, QObject *in) const
{
    return qobject_cast<QQuickItem *>(find(name, in));
}

QList<QQuickItem *> ViewWindow::all(const QString &name) const
{
    QList<QQuickItem *> out;
    const std::function<void(QQuickItem *)> walk = [&](QQuickItem *at) {
        // A parent comes before its children in the list, and siblings come in child order.
        if (at->objectName() == name)
            out << at;
        for (QQuickItem *child : at->childItems())
            walk(child);
    };
    if (m_window)
        walk(m_window->contentItem());
    return out;
}

bool ViewWindow::tabTo(const QString &name, int presses) const
{
    for (int i = 0; m_window && i < presses; ++i) {
        // The key is pressed before the focus is looked at: an item that has the focus at the
        // start counts only once Tab comes round to it again.
        QTest::keyClick(m_window, Qt::Key_Tab);
        const QQuickItem *at = m_window->activeFocusItem();
        if (at && at->objectName() == name)
            return true;
    }
    return false;
}

bool ViewWindow::shown(const QString &name) const
{
    const QQuickItem *i = item(name);
    return i && i->isVisible() && i->width() > 0 && i->height() > 0;
}

// Reads the text whether or not the object is visible; shownText() is the one that asks for
// visibility.
QString ViewWindow::text(const QString &name) const
{
    const QObject *o = find(name);
    return o ? o->property("text").toString() : QString();
}

QString ViewWindow::shownText(const QString &name, QObject *in) const
{
    const QQuickItem *i = item(name, in);
    return i && i->isVisible() ? i->property("text").toString() : QString();
}

bool ViewWindow::reveal(QQuickItem *target) const
{
    QQuickItem *body = item(QStringLiteral("sheetBody"));
    if (!body || !target)
        return false;
    auto *content = body->property("contentItem").value<QQuickItem *>();
    // Measured in the content's own coordinates, so the present scroll position does not matter.
    // With content 1000 high in a body of 400, `most` is 600: a target at 300 scrolls to 260,
    // leaving 40 above it, and one at 800 stops at 600. Content shorter than the body gives 0,
    // which keeps the clamp's bounds in order.
    const qreal top = target->mapToItem(content, QPointF(0, 0)).y();
    const qreal most = std::max(0.0, body->property("contentHeight").toReal() - body->height());
    body->setProperty("contentY", std::clamp(top - 40, 0.0, most));
    return true;
}

bool ViewWindow::click(QQuickItem *target) const
{
    if (!target)
        return false;
    // qWait() runs the event loop, which may delete the target: the guard is checked before each
    // look at it.
    QPointer<QQuickItem> guard(target);
    QPointF last(-1, -1);
    QDeadlineTimer deadline(5000);
    while (guard && !deadline.hasExpired()) {
        if (target->isVisible() && target->width() > 0) {
            const QPointF now = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
            if (now == last) {
                QTest::mouseClick(m_window, Qt::LeftButton, {}, now.toPoint());
                return true;
            }
            last = now;
        }
        QTest::qWait(20);
    }
    return false;
}

bool ViewWindow::click(const QString &name) const
{
    // The item may be made or replaced while the view settles: looked up on every turn.
    QPointF last(-1, -1);
    QDeadlineTimer deadline(5000);
    while (!deadline.hasExpired()) {
        QQuickItem *target = item(name);
        if (target && target->isVisible() && target->width() > 0) {
            const QPointF now = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
            if (now == last) {
                QTest::mouseClick(m_window, Qt::LeftButton, {}, now.toPoint());
                return true;
            }
            last = now;
        }
        QTest::qWait(20);
    }
    return false;
}

void ViewWindow::clickNow(QQuickItem *target) const
{
    // For targets that keep moving or must be hit at once: no waiting, and `target` must not be
    // null.
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QTest::mouseClick(m_window, Qt::LeftButton, {}, centre.toPoint());
}

void ViewWindow::type(const QString &text) const
{
    // One key click per character, and toLatin1() limits the text to Latin-1.
    for (const QChar c : text)
        QTest::keyClick(m_window, c.toLatin1());
}

bool ViewWindow::typeInto(QQuickItem *entry, const QString &text) const
{
    // A click alone does not prove that the entry took the focus, and the keys below go to the
    // item that has it. Select-all and Delete come first so that an empty `text` clears the entry.
    if (!click(entry) || !QTest::qWaitFor([&] { return entry->hasActiveFocus(); }))
        return false;
    QTest::keyClick(m_window, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(m_window, Qt::Key_Delete);
    type(text);
    return true;
}

bool saveWindow(QQuickWindow *window, const QString &name)
{
    // Entrances and fades run for up to 800 ms, longer on a loaded machine: the picture is
    // taken once two grabs 100 ms apart are alike, or after two seconds (a spinner never
    // stands still).
    QTest::qWait(400);
    QImage picture = window->grabWindow();
    for (const QDeadlineTimer deadline(2000); !deadline.hasExpired();) {
        QTest::qWait(100);
        QImage next = window->grabWindow();
        const bool still = next == picture;
        picture = std::move(next);
        if (still)
            break;
    }
    // save() makes no folder: a missing one gives false.
    return picture.save(QDir(qEnvironmentVariable("VELTO_SCREENSHOT_DIR")).filePath(name + QStringLiteral(".png")));
}

bool ViewWindow::save(const QString &name) const
{
    return saveWindow(m_window, name);
}

} // namespace velto::test
