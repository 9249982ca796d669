#pragma once

// An order desk page in a window of its own, offscreen, for view tests: the window of
// OrderPageWindow.qml showing the order list or the page of one demo order.

#include "find_named.h"

#include <QDir>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

namespace velto::test {

class OrderPageView
{
public:
    QPointer<QQuickWindow> window;

    ~OrderPageView() { close(); }

    // Opens `page` with `args` in a fresh window of the given size.
    bool openPage(const QUrl &page, const QVariantMap &args, int width, int height)
    {
        close();
        m_engine = std::make_unique<QQmlEngine>();
        m_engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(m_engine.get(), QUrl::fromLocalFile(QStringLiteral(VELTO_ORDER_WINDOW_QML)));
        window = qobject_cast<QQuickWindow *>(component.createWithInitialProperties({{"width", width}, {"height", height}}));
        if (!window) {
            qWarning().noquote() << component.errorString();
            return false;
        }
        if (!QTest::qWaitForWindowExposed(window))
            return false;
        QMetaObject::invokeMethod(window, "show", Q_ARG(QVariant, page), Q_ARG(QVariant, args));
        return true;
    }
    // Opens the page of the order of LAB-001 and waits for its content.
    bool open(const QString &orderId, int width, int height)
    {
        const QVariantMap args{{"labId", "LAB-001"}, {"orderId", orderId}};
        return openPage(QUrl(QStringLiteral("qrc:/qt/qml/Velto/Orders/qml/SingleOrderScreen.qml")), args, width, height)
            && QTest::qWaitFor([this] { return shown(QStringLiteral("orderContent")); }, 15000);
    }
    // Clicks the middle of `target` once it is visible and laid out: the same place on two
    // looks in a row.
    bool click(QQuickItem *target)
    {
        if (!target)
            return false;
        QPointF last(-1, -1);
        const bool settled = QTest::qWaitFor([&] {
            const QPointF now = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
            const bool still = target->isVisible() && now == last;
            last = now;
            return still;
        });
        if (settled)
            QTest::mouseClick(window, Qt::LeftButton, {}, last.toPoint());
        return settled;
    }
    // A picture of the window in VELTO_SCREENSHOT_DIR, once the page's fades are over.
    bool save(const QString &name)
    {
        QTest::qWait(400);
        return window->grabWindow().save(QDir(qEnvironmentVariable("VELTO_SCREENSHOT_DIR")).filePath(name + ".png"));
    }
    void close()
    {
        delete window;
        m_engine.reset();
    }

    QObject *find(const QString &name) const { return window ? findNamed(window, name) : nullptr; }
    QQuickItem *item(const QString &name) const { return qobject_cast<QQuickItem *>(find(name)); }
    // Visible and laid out.
    bool shown(const QString &name) const
    {
        QQuickItem *i = item(name);
        return i && i->isVisible() && i->width() > 0 && i->height() > 0;
    }
    QString text(const QString &name) const { return find(name) ? find(name)->property("text").toString() : QString(); }

private:
    std::unique_ptr<QQmlEngine> m_engine;
};

} // namespace velto::test
