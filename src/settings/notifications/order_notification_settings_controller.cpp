/*
 * Lets a lab turn notification switches per event and saves just the ones that were turned. load()
 * brings the events, chooseEvent() brings the channels of one event, and toggle() writes both to
 * the shown channel list and to a separate list of changes. body() turns that list of changes into
 * the request, and save() passes a channel reload to run after it, which starts the list afresh.
 * The generation counter ties a channel answer to the request that is still wanted.
 */
#include "order_notification_settings_controller.h"

#include "future_helper.h"
#include "order_api.h"

#include <QDebug>

#include <algorithm>

#include <nlohmann/json.hpp>

namespace velto {

OrderNotificationSettingsController::OrderNotificationSettingsController(QObject *parent) : SettingsSection(parent) {}

QVariantList OrderNotificationSettingsController::events() const
{
    QVariantList out;
    for (const Option &event : m_events)
        out.append(QVariantMap{{QStringLiteral("label"), event.label}, {QStringLiteral("value"), event.value}});
    return out;
}

QVariantList OrderNotificationSettingsController::channels() const
{
    QVariantList out;
    for (const NotificationChannelConfig &channel : m_channels) {
        QVariantList rows;
        for (const NotificationConfig &config : channel.notifications) {
            rows.append(QVariantMap{{QStringLiteral("id"), config.id},
                                    {QStringLiteral("userRole"), config.userRole},
                                    {QStringLiteral("active"), config.active},
                                    {QStringLiteral("disabled"), config.disabled}});
        }
        out.append(QVariantMap{{QStringLiteral("channel"), channel.channel},
                               {QStringLiteral("glyph"), channelGlyph(channel.channel)},
                               {QStringLiteral("rows"), rows}});
    }
    return out;
}

// The name is lowered first, so "WhatsApp" and "WHATSAPP" give the same glyph. An unknown name
// still gets one, so its tab is never without an icon.
int OrderNotificationSettingsController::channelGlyph(const QString &channel)
{
    const QString name = channel.toLower();
    if (name == u"whatsapp")
        return 57622;
    if (name == u"email")
        return 57615;
    if (name == u"sms")
        return 57623;
    if (name == u"in-app")
        return 57651;
    return 57433; // "push" and any other
}

void OrderNotificationSettingsController::load()
{
    setLoading(true);
    continueWith(
        OrderApi().getOrderNotificationEvents(), this,
        [this](const QList<Option> &events) {
            m_events = events;
            emit eventsChanged();
            setLoading(false);
        },
        [this](const std::exception &error) {
            // A failure is only logged, and the events already held stay in place.
            qWarning().noquote() << "Error fetching notification events:" << QString::fromUtf8(error.what());
            setLoading(false);
        });
}

void OrderNotificationSettingsController::chooseEvent(const QString &value)
{
    m_event = value;
    // The old channels go before the request starts, so the previous event's switches are not
    // shown under the new one while it loads.
    m_channels.clear();
    emit selectedEventChanged();
    emit channelsChanged();
    fetchChannels();
}

void OrderNotificationSettingsController::fetchChannels()
{
    if (m_event.isEmpty())
        return;
    // A later choice (or reload) supersedes this one: its answer is dropped.
    const quint64 generation = ++m_generation;
    setLoading(true);
    // The recorded ids belong to the channels about to be replaced. The signal is sent only when
    // there was something to drop.
    if (!m_changes.isEmpty()) {
        m_changes.clear();
        emit changeCountChanged();
    }
    continueWith(
        OrderApi().getOrderNotificationChannels(labId(), m_event), this,
        [this, generation](const QList<NotificationChannelConfig> &channels) {
            // With event A requested as generation 1 and B as 2, A's late answer finds 1 against 2
            // and is dropped. It returns before setLoading(false), because the request for B is
            // still running and clears the loading state itself.
            if (generation != m_generation)
                return;
            m_channels = channels;
            emit channelsChanged();
            setLoading(false);
        },
        [this, generation](const std::exception &error) {
            // A superseded request's failure is dropped in the same way, without a log line.
            if (generation != m_generation)
                return;
            qWarning().noquote() << "Error fetching notification configs:" << QString::fromUtf8(error.what());
            setLoading(false);
        });
}

// Changes the held channels through references, so channels() already answers the new state
// although channelsChanged is not emitted. The search ends at the first channel that has the id;
// an unknown id changes and records nothing.
void OrderNotificationSettingsController::toggle(const QString &id, bool on)
{
    for (NotificationChannelConfig &channel : m_channels) {
        bool found = false;
        for (NotificationConfig &config : channel.notifications) {
            if (config.id == id) {
                config.active = on;
                found = true;
            }
        }
        if (!found)
            continue;
        const int before = changeCount();
        auto it = std::find_if(m_changes.begin(), m_changes.end(),
                               [&](const auto &entry) { return entry.first == id; });
        // One entry is kept per id, holding the latest state. Turning a switch on and then off
        // again leaves a single entry with false, so it still counts as one change and is still
        // sent.
        if (it == m_changes.end())
            m_changes.append({id, on});
        else
            it->second = on;
        // The switch shows its own state: rebuilding the tabs here would lose the one open.
        if (changeCount() != before)
            emit changeCountChanged();
        return;
    }
}

Json OrderNotificationSettingsController::body() const
{
    // Starting from an explicit array makes an empty list serialise as [] and not as null.
    Json values = Json::array();
    for (const auto &[id, on] : m_changes)
        values.push_back(Json{{"id", id.toStdString()}, {"active", on}});
    return Json{{"vertical", "LAB_TEST"},
                {"entityId", labId().toStdString()},
                {"event", m_event.toStdString()},
                {"values", values}};
}

void OrderNotificationSettingsController::save()
{
    if (saving() || m_changes.isEmpty() || m_event.isEmpty())
        return;
    // The body is built when runSave() calls the first function. The reload given as the second
    // goes through fetchChannels(), which also empties the recorded changes.
    runSave([this] { return OrderApi().updateOrderNotificationConfig(body()); }, [this] { fetchChannels(); });
}

} // namespace velto
