#pragma once

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

namespace velto {

// The one rule for presenting a sheet, and the one way to close it with a result.
// SheetLayer (QML) presents; the content closes itself from any of its items.
//
// QML: SheetPresenter.usesBottomSheet(availableWidth)   the rule below
//      SheetPresenter.close(item, result)              closes what `item` lies in
//      SheetPresenter.pressButton(item)                presses `item` when it is an enabled button
//      .panelWidth, .slideDuration, .dialogWidth, .dialogHeight, .dialogInset
class SheetPresenter : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int panelWidth READ panelWidth CONSTANT)
    Q_PROPERTY(int slideDuration READ slideDuration CONSTANT)
    Q_PROPERTY(int dialogWidth READ dialogWidth CONSTANT)
    Q_PROPERTY(int dialogHeight READ dialogHeight CONSTANT)
    Q_PROPERTY(int dialogInset READ dialogInset CONSTANT)

public:
    using QObject::QObject;

    // A bottom sheet while the available width (beside the shell's rail, where there is
    // one) is in the mobile size class, i.e. below 600; from 600 on a dialog or side panel.
    Q_INVOKABLE static bool usesBottomSheet(qreal availableWidth);
    // Closes the sheet, dialog or side panel that `from` lies in; its presenter then
    // completes with `result` (nothing: as if dismissed). Outside one, does nothing and
    // answers false.
    Q_INVOKABLE static bool close(QQuickItem *from, const QVariant &result = QVariant());
    // Enter on a focused button presses it: true when `item` is a push button (pressed
    // only while enabled), false for anything else (a check box or switch included).
    Q_INVOKABLE static bool pressButton(QQuickItem *item);

    static constexpr int panelWidth() { return 420; }
    static constexpr int slideDuration() { return 220; } // ms, in and out
    static constexpr int dialogWidth() { return 700; }
    static constexpr int dialogHeight() { return 600; }
    static constexpr int dialogInset() { return 50; } // kept clear of every window edge
};

} // namespace velto
