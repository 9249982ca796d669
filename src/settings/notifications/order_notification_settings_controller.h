#pragma once

#include "option.h"
#include "order_config_records.h"
#include "settings_section.h"

#include <QList>
#include <QPair>
#include <QVariantList>

namespace velto {

// The lab's order notification switches: the events of the lab-test vertical, the
// channels of the chosen event with one switch per recipient role, and the switches
// turned since the channels loaded, saved together.
//
// Channel loads are not cancelled, so each carries a generation: only the answer to the
// latest choice is shown, and the turned switches always belong to the event shown.
//
// QML (besides SettingsSection's; `loading` covers the events and the channels):
//   events          [{label, value}] in the server's order
//   selectedEvent   the chosen event's value ("" before a choice)
//   channels        [{channel (as received), glyph (a Lucide code point), rows:
//                   [{id, userRole, active, disabled}]}] in the server's order
// Invokables: chooseEvent(value) (also for the same event again: unsaved switches go),
// toggle(id, on), save().
class OrderNotificationSettingsController : public velto::SettingsSection
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList events READ events NOTIFY eventsChanged)
    Q_PROPERTY(QString selectedEvent READ selectedEvent NOTIFY selectedEventChanged)
    Q_PROPERTY(QVariantList channels READ channels NOTIFY channelsChanged)

public:
    explicit OrderNotificationSettingsController(QObject *parent = nullptr);

    QVariantList events() const;
    QString selectedEvent() const { return m_event; }
    QVariantList channels() const;
    const QList<NotificationChannelConfig> &channelList() const { return m_channels; }
    int changeCount() const override { return int(m_changes.size()); }

    void load() override;
    void save() override;
    Q_INVOKABLE void chooseEvent(const QString &value);
    Q_INVOKABLE void toggle(const QString &id, bool on);

    // The glyph of a channel's tab, by its name in any letter case.
    static int channelGlyph(const QString &channel);
    // The save body of the switches turned so far.
    Json body() const;

signals:
    void eventsChanged();
    void selectedEventChanged();
    void channelsChanged();

private:
    void fetchChannels();

    QList<Option> m_events;
    QString m_event;
    QList<NotificationChannelConfig> m_channels;
    QList<QPair<QString, bool>> m_changes; // by id, in the order first turned
    quint64 m_generation = 0;
};

} // namespace velto
