#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <functional>
#include <memory>

// A window made from a few lines of QML (the body of an ApplicationWindow with id
// `window`, importing QtQuick, QtQuick.Controls and Velto.Shell, and `imports` lines
// when given), shown offscreen.
class InlineWindow
{
public:
    // Empty on failure, with the reason in `error`.
    QQuickWindow *load(const QByteArray &body, int width, int height, QString *error,
                       const QByteArray &imports = {})
    {
        close();
        m_engine = std::make_unique<QQmlEngine>();
        m_engine->addImportPath("qrc:/qt/qml");
        QQmlComponent component(m_engine.get());
        component.setData("import QtQuick\nimport QtQuick.Controls\nimport Velto.Shell\n" + imports +
                              "ApplicationWindow {\n id: window\n visible: true\n" + body + "\n}\n",
                          QUrl("qrc:/test/Window.qml"));
        if (component.isError()) { // creating from a broken component crashes in Qt 6.4
            *error = component.errorString();
            return nullptr;
        }
        QObject *root = component.createWithInitialProperties({{"width", width}, {"height", height}});
        m_window = qobject_cast<QQuickWindow *>(root);
        if (!m_window) {
            *error = component.errorString();
            delete root;
            return nullptr;
        }
        return m_window;
    }

    void close()
    {
        delete m_window;
        m_engine.reset();
    }

    QQuickWindow *window() const { return m_window; }

    // Every item of that name, in the window's items and its popups.
    QList<QQuickItem *> all(const QString &name) const
    {
        QList<QQuickItem *> out;
        const std::function<void(QQuickItem *)> walk = [&](QQuickItem *at) {
            if (at->objectName() == name)
                out << at;
            for (QQuickItem *child : at->childItems())
                walk(child);
        };
        if (m_window)
            walk(m_window->contentItem());
        return out;
    }

    void click(QQuickItem *target) const
    {
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(m_window, Qt::LeftButton, {}, centre.toPoint());
    }

private:
    std::unique_ptr<QQmlEngine> m_engine;
    QPointer<QQuickWindow> m_window;
};
