#pragma once

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QQuickItem;
class QJSEngine;

namespace velto {

// How FilterAdaptive presents a panel: a bottom sheet when the caller's available width
// (inside the shell's rail layout, the content area beside the rail) is in the mobile
// size class, else a side panel sliding in from the right.
// QML: FilterAdaptiveController.usesBottomSheet(width), .panelWidth, .slideDuration,
//      .closePanel(item, value)
class FilterAdaptiveController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int panelWidth READ panelWidth CONSTANT)
    Q_PROPERTY(int slideDuration READ slideDuration CONSTANT)

public:
    using QObject::QObject;

    Q_INVOKABLE static bool usesBottomSheet(qreal availableWidth);
    // Closes the sheet or side panel that `from` lies in, which then completes with
    // `result`. Outside one, does nothing and answers false.
    Q_INVOKABLE static bool closePanel(QQuickItem *from, const QVariant &result = QVariant());
    static constexpr int panelWidth() { return 420; }
    static constexpr int slideDuration() { return 220; } // ms, in and out
};

} // namespace velto
