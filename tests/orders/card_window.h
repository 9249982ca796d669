#pragma once

// A window holding a few lines of QML with the order module imported, coloured and
// styled as the application's root view, under a widget host (snack bars, prompts,
// sheets); shown offscreen.

#include "components/inline_window.h"
#include "find_named.h"

#include <QDeadlineTimer>
#include <QDir>

namespace velto::test {

class CardWindow
{
public:
    // `body` goes into an ApplicationWindow (id `window`) that holds `order`; empty on
    // failure, with the reason in the test log.
    QQuickWindow *show(const QByteArray &body, const QVariant &order, int width, int height)
    {
        QString error;
        QQuickWindow *window = m_window.load(
            " property var order\n color: Theme.colors.scaffoldBackground\n"
            " Material.theme: Theme.dark ? Material.Dark : Material.Light\n"
            " Material.primary: Theme.primary\n Material.accent: Theme.accent\n"
            " Material.background: Theme.background\n Material.foreground: Theme.foreground\n" +
                body + "\n WidgetHost { objectName: 'widgetHost'; anchors.fill: parent; toastDuration: 1500 }",
            width, height, &error, "import QtQuick.Controls.Material\nimport Velto.Orders\n");
        if (!window) {
            qWarning().noquote() << error;
            return nullptr;
        }
        window->setProperty("order", order);
        return QTest::qWaitForWindowExposed(window) ? window : nullptr;
    }

    void close() { m_window.close(); }

    QQuickWindow *window() const { return m_window.window(); }
    QObject *find(const QString &name) const { return findNamed(window(), name); }
    QQuickItem *item(const QString &name) const { return qobject_cast<QQuickItem *>(find(name)); }
    QList<QQuickItem *> all(const QString &name) const { return m_window.all(name); }
    bool shown(const QString &name) const
    {
        const QQuickItem *i = item(name);
        return i && i->isVisible() && i->width() > 0 && i->height() > 0;
    }

    // Clicks the named item once it is shown and laid out (the same place on two looks in
    // a row); false when it never settles.
    bool click(const QString &name) const
    {
        QPointF last(-1, -1);
        QDeadlineTimer deadline(5000);
        while (!deadline.hasExpired()) {
            QQuickItem *target = item(name);
            if (target && target->isVisible() && target->width() > 0) {
                const QPointF now = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
                if (now == last) {
                    m_window.click(target);
                    return true;
                }
                last = now;
            }
            QTest::qWait(20);
        }
        return false;
    }

    // The window as a picture in VELTO_SCREENSHOT_DIR.
    bool save(const QString &name) const
    {
        QTest::qWait(300); // spinners and fades settle
        return window()->grabWindow().save(
            QDir(qEnvironmentVariable("VELTO_SCREENSHOT_DIR")).filePath(name + QStringLiteral(".png")));
    }

private:
    InlineWindow m_window;
};

} // namespace velto::test
