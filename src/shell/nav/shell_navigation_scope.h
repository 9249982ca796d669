#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace velto {

// ShellNavigationScope.inside of one item; asked again when the item moves.
class ShellNavigationScopeAttached : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool inside READ inside NOTIFY insideChanged)

public:
    explicit ShellNavigationScopeAttached(QObject *object);
    bool inside() const { return m_inside; }

signals:
    void insideChanged();

private:
    void update();

    QPointer<QQuickItem> m_item;
    bool m_inside = false;
};

// The marker the shell places around its content: views inside it know that the shell's
// rail or bar is there (the app bar then shows no drawer button and no logo).
// QML: ShellNavigationScope { ... } around content; anywhere, the attached property
// ShellNavigationScope.inside answers whether that item lies within one.
class ShellNavigationScope : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    QML_ATTACHED(velto::ShellNavigationScopeAttached)

public:
    explicit ShellNavigationScope(QQuickItem *parent = nullptr);

    // Whether `item` is a scope or lies inside one (by its visual parents).
    static bool of(const QQuickItem *item);

    static ShellNavigationScopeAttached *qmlAttachedProperties(QObject *object);
};

} // namespace velto
