#pragma once

// One window for view tests, shown offscreen: a page opened by its location's file with
// its arguments under the app's widget host, a window made by a QML file, or a few lines
// of QML; and the ways a test finds, clicks and types into its items and takes pictures.

#include "find_named.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSize>
#include <QTest>
#include <QUrl>
#include <QVariantMap>

#include <memory>

class QQmlEngine;

namespace velto::test {

// `window` as a picture `name`.png in VELTO_SCREENSHOT_DIR, once entrances and fades are over.
bool saveWindow(QQuickWindow *window, const QString &name);

class ViewWindow
{
public:
    ViewWindow();
    ~ViewWindow();
    ViewWindow(const ViewWindow &) = delete;
    ViewWindow &operator=(const ViewWindow &) = delete;

    // Opens `page` (its qrc: URL) with `args` in a fresh window of `size` that holds the
    // widget host (snack bars, prompts, sheets), as the root view shows pages.
    bool openPage(const QUrl &page, const QVariantMap &args, QSize size);
    // The window made by a QML file, `properties` set as it is made; empty on failure,
    // with the reason in the test log.
    QQuickWindow *openFile(const QString &path, const QVariantMap &properties = {});
    // A window made from a few lines of QML: `body` goes into an ApplicationWindow (id
    // `window`) importing QtQuick, QtQuick.Controls, Velto.Shell and `imports`, with
    // `properties` set as it is made. Empty on failure, with the reason in `error`.
    QQuickWindow *openInline(const QByteArray &body, QSize size, QString *error, const QByteArray &imports = {},
                             const QVariantMap &properties = {});
    // The same in the app's colours and Material style, over a widget host
    // (objectName "widgetHost"), with `properties` set once it is made; the window is
    // exposed, or empty with the reason logged.
    QQuickWindow *openStyled(const QByteArray &body, QSize size, const QByteArray &imports = {},
                             const QVariantMap &properties = {});
    void close();

    QQuickWindow *window() const { return m_window; }
    QQmlEngine *engine() const { return m_engine.get(); }

    // Looks among the window's objects, or under `in`.
    QObject *find(const QString &name, QObject *in = nullptr) const;
    QQuickItem *item(const QString &name, QObject *in = nullptr) const;
    // Every item of that name, in the window's items and its popups.
    QList<QQuickItem *> all(const QString &name) const;
    // Visible and laid out.
    bool shown(const QString &name) const;
    QString text(const QString &name) const;
    // The text of a named item while it is visible, else "".
    QString shownText(const QString &name, QObject *in = nullptr) const;

    // Clicks the middle of `target` once it is shown and laid out (the same place on two
    // looks in a row); false when it never settles.
    bool click(QQuickItem *target) const;
    bool click(const QString &name) const;
    // Clicks the middle of `target` where it is now.
    void clickNow(QQuickItem *target) const;
    // Presses Tab until the item named `name` has the focus, at most `presses` times (set it
    // above the page's whole Tab chain, which wraps); false when it never does.
    bool tabTo(const QString &name, int presses) const;
    // Types into whatever has the focus (QTest has no keyClicks for windows).
    void type(const QString &text) const;
    // Replaces the text of an entry by clicking into it and typing.
    bool typeInto(QQuickItem *entry, const QString &text) const;
    // Scrolls the open sheet's body ("sheetBody") so that `target`, an item inside it, is
    // in view; false when there is no sheet or no target.
    bool reveal(QQuickItem *target) const;
    // The window as a picture in VELTO_SCREENSHOT_DIR, once entrances and fades are over.
    bool save(const QString &name) const;

private:
    void newEngine();

    std::unique_ptr<QQmlEngine> m_engine;
    QPointer<QQuickWindow> m_window;
};

// A view test class's window and shorthands on it, for the class to derive from beside
// QObject: finders, and clicks, typing and pictures that fail the running test when they
// do not happen.
class ViewTestBase
{
protected:
    ViewWindow m_view;

    QObject *find(const QString &name, QObject *in = nullptr) const { return m_view.find(name, in); }
    QQuickItem *item(const QString &name, QObject *in = nullptr) const { return m_view.item(name, in); }
    bool shown(const QString &name) const { return m_view.shown(name); }
    QString shownText(const QString &name, QObject *in = nullptr) const { return m_view.shownText(name, in); }
    void click(const QString &name) { QVERIFY2(m_view.click(name), qPrintable(name)); }
    void click(QQuickItem *target)
    {
        QVERIFY(target);
        QVERIFY(m_view.click(target));
    }
    void typeInto(QQuickItem *entry, const QString &text) { QVERIFY(m_view.typeInto(entry, text)); }
    void save(const QString &name) { QVERIFY(m_view.save(name)); }
};

} // namespace velto::test
