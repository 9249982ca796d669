#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

class QQuickWindow;

namespace velto {

// Where the focus ring goes: the control the keyboard reached (one that shows visual
// focus, i.e. came by Tab, Shift+Tab or a shortcut), in the coordinates of `space`, cut
// to what the lists and frames around it show. Follows the control while it scrolls.
//
// An item that is no control but takes the focus by Tab (a tile, a chip) counts as one that
// shows visual focus while its focus came by Tab or Shift+Tab.
//
// QML: FocusTracker { space: someItem }  →  .active, .rect
class FocusTracker : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *space READ space WRITE setSpace NOTIFY spaceChanged)
    Q_PROPERTY(bool active READ active NOTIFY changed)
    Q_PROPERTY(QRectF rect READ rect NOTIFY changed)

public:
    explicit FocusTracker(QObject *parent = nullptr);

    QQuickItem *space() const { return m_space; }
    void setSpace(QQuickItem *space);
    bool active() const { return m_active; }
    QRectF rect() const { return m_rect; }

signals:
    void spaceChanged();
    void changed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void place();

private:
    void attach();
    void follow();

    QPointer<QQuickItem> m_space;
    QPointer<QQuickWindow> m_window;
    QPointer<QQuickItem> m_target;
    QMetaObject::Connection m_focusChanged;
    QMetaObject::Connection m_frame;
    QMetaObject::Connection m_visualFocus;
    bool m_active = false;
    // How the latest item's focus came (from its focus-in event).
    Qt::FocusReason m_reason = Qt::OtherFocusReason;
    bool shows(QQuickItem *target) const;
    QRectF m_rect;
};

} // namespace velto
