#pragma once

#include "in_app_notification.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace velto {

// The in-app notifications on screen, oldest first. Each stays for lifeSpan() (5 s) from
// its arrival; one equal (same type, title and message) to an entry on screen is not added
// and does not extend that entry's time.
//
// QML: the singleton NotificationNotifier is the list model the overlay shows.
//   roles  type     "SUCCESS", "INFO", "WARNING", "ERROR" or another text
//          title    text, undefined when absent
//          message  text, undefined when absent
//   count  the number of entries
class NotificationNotifier : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Role { TypeRole = Qt::UserRole + 1, TitleRole, MessageRole };
    Q_ENUM(Role)

    // Tests make their own. No default argument: QML 6.4 would build its own singleton
    // with a default constructor instead of calling create().
    explicit NotificationNotifier(QObject *parent);
    // The process-wide list, made on first use and kept.
    static NotificationNotifier *instance();
    static NotificationNotifier *create(QQmlEngine *, QJSEngine *);

    void addNotification(const InAppNotification &notification);
    // Removes every entry equal to the notification.
    void removeNotification(const InAppNotification &notification);
    QList<InAppNotification> notifications() const;

    int lifeSpan() const { return m_lifeSpanMs; }
    void setLifeSpan(int ms) { m_lifeSpanMs = ms; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    struct Entry
    {
        InAppNotification notification;
        quint64 serial; // the expiry removes this entry, not a later equal one
    };
    QList<Entry> m_entries;
    quint64 m_nextSerial = 0;
    int m_lifeSpanMs = 5000;
};

// The process-wide notification list (what the overlay watches and the channel feeds).
inline NotificationNotifier &notificationProvider()
{
    return *NotificationNotifier::instance();
}

} // namespace velto
