#pragma once

#include <QObject>

class QQuickItem;

namespace velto {

// The keyboard paths of every window, as one application-wide event filter:
// - Enter or Return presses the focused push button (Qt Quick's buttons answer only
//   Space), unless the button handles Enter itself; the forms around it never see it.
//   Check boxes, switches and choices (`property bool choice: true`) leave Enter to the form.
// - After Tab or Shift+Tab, the item the focus reached is scrolled into view in every
//   flickable it lies in, so no one acts on a card or a field they cannot see.
class KeyboardPaths : public QObject
{
    Q_OBJECT

public:
    // Once per application; later calls do nothing.
    static void install();

    // Scrolls each flickable around `item`, the innermost first, by the least that shows
    // it (its top where it is taller than the view). False when none moved.
    static bool scrollIntoView(QQuickItem *item);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};

} // namespace velto
