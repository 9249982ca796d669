/*
 * Keeps the list of notifications on screen and serves it as a flat list model. Adding appends a
 * row and starts a one-shot timer for that entry; removal goes through removeNotification(). Each
 * change of the list is wrapped in the model's begin and end calls, which attached views need to
 * stay in step, and is followed by countChanged.
 */
#include "notification_notifier.h"

#include <QJSEngine>
#include <QTimer>

namespace velto {

NotificationNotifier::NotificationNotifier(QObject *parent) : QAbstractListModel(parent) {}

NotificationNotifier *NotificationNotifier::instance()
{
    // Made without a parent and not deleted, so it does not depend on the lifetime of an engine.
    static NotificationNotifier *notifier = new NotificationNotifier(nullptr);
    return notifier;
}

NotificationNotifier *NotificationNotifier::create(QQmlEngine *, QJSEngine *)
{
    NotificationNotifier *notifier = instance();
    // Without this the QML engine could take ownership of the shared object and delete it while
    // C++ code still uses it.
    QJSEngine::setObjectOwnership(notifier, QJSEngine::CppOwnership);
    return notifier;
}

void NotificationNotifier::addNotification(const InAppNotification &notification)
{
    // An equal entry ends the call before a serial is taken or a timer started, so the first
    // arrival alone sets the time.
    for (const Entry &entry : std::as_const(m_entries)) {
        if (entry.notification == notification)
            return;
    }
    const quint64 serial = m_nextSerial++;
    const int row = int(m_entries.size());
    beginInsertRows({}, row, row);
    m_entries.append({notification, serial});
    endInsertRows();
    emit countChanged();

    // The timer keeps the serial and not the row, because rows shift when earlier entries go. The
    // life span is read now, so a later setLifeSpan() affects only later arrivals. With this as
    // context, the timer does nothing once the list is destroyed.
    QTimer::singleShot(m_lifeSpanMs, this, [this, serial] {
        for (qsizetype i = 0; i < m_entries.size(); ++i) {
            if (m_entries[i].serial == serial) {
                removeNotification(m_entries[i].notification);
                return;
            }
        }
    });
}

void NotificationNotifier::removeNotification(const InAppNotification &notification)
{
    bool removed = false;
    // Goes from the end so that removing a row does not shift the ones still to be looked at.
    for (qsizetype i = m_entries.size() - 1; i >= 0; --i) {
        if (m_entries[i].notification == notification) {
            beginRemoveRows({}, int(i), int(i));
            m_entries.removeAt(i);
            endRemoveRows();
            removed = true;
        }
    }
    // Signalled once after the loop, and not at all when nothing was equal.
    if (removed)
        emit countChanged();
}

QList<InAppNotification> NotificationNotifier::notifications() const
{
    QList<InAppNotification> out;
    out.reserve(m_entries.size());
    for (const Entry &entry : m_entries)
        out.append(entry.notification);
    return out;
}

int NotificationNotifier::rowCount(const QModelIndex &parent) const
{
    // A valid parent means a question about an entry's children, and a flat list has none.
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant NotificationNotifier::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const InAppNotification &n = m_entries[index.row()].notification;
    switch (role) {
    case TypeRole: return n.type;
    case TitleRole: return n.title ? QVariant(*n.title) : QVariant();
    case MessageRole: return n.message ? QVariant(*n.message) : QVariant();
    default: return {};
    }
}

QHash<int, QByteArray> NotificationNotifier::roleNames() const
{
    return {{TypeRole, "type"}, {TitleRole, "title"}, {MessageRole, "message"}};
}

} // namespace velto
