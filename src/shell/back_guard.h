#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <QQuickItem>

namespace velto {

// The desktop back action closes an open popup before it navigates.
class BackGuard : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // Looks at the popups shown in `overlay` (a window's Overlay.overlay). Answers false when
    // none is open; otherwise closes the topmost one when it may be closed with Escape and
    // answers true either way, so that back does nothing further.
    Q_INVOKABLE static bool closeTopPopup(QQuickItem *overlay);
};

} // namespace velto
