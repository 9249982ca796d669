#pragma once

// The order page in a window of its own, offscreen, for view tests that look at what its
// cards show: the window of OrderPageWindow.qml with the page of one demo order.

#include "find_named.h"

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

    // Opens the page of the order of LAB-001 and waits for its content.
    bool open(const QString &orderId, int width, int height)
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
        const QVariantMap args{{"labId", "LAB-001"}, {"orderId", orderId}};
        QMetaObject::invokeMethod(window, "show",
                                  Q_ARG(QVariant, QUrl(QStringLiteral("qrc:/qt/qml/Velto/Orders/qml/SingleOrderScreen.qml"))),
                                  Q_ARG(QVariant, args));
        return QTest::qWaitFor([this] { return shown(QStringLiteral("orderContent")); }, 15000);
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
