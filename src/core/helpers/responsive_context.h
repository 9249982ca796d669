#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace velto {

// The window's size class from its width in logical pixels: mobile below 600, tablet
// from 600, desktop from 900, wide from 1280 (lower bounds inclusive).
class ResponsiveContext : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    enum class ScreenSize { mobile, tablet, desktop, wide };
    Q_ENUM(ScreenSize)

    using QObject::QObject;

    Q_INVOKABLE static velto::ResponsiveContext::ScreenSize screenSize(qreal screenWidth);
    // Exactly that class: a wide window is not desktop.
    Q_INVOKABLE static bool isWide(qreal screenWidth);
    Q_INVOKABLE static bool isDesktop(qreal screenWidth);
    Q_INVOKABLE static bool isMobile(qreal screenWidth);
};

using ScreenSize = ResponsiveContext::ScreenSize;

} // namespace velto
