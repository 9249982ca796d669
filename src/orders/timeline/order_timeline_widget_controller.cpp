/*
 * Turns an order's timeline entries into the maps that QML shows. setOrder unpacks the opaque
 * order value into m_entries, and the getters build their maps afresh from that list on every
 * read, so the changed signal is all it takes to refresh the view. Both the single current step
 * and the full list go through stepMap, which asks the static helpers for colour, icon and time
 * text. Those helpers hold no state: the entries, the accent and the present time are passed in.
 */
#include "order_timeline_widget_controller.h"

#include "clock.h"
#include "color_helper.h"
#include "date_time.h"
#include "icon_helper.h"
#include "json_fwd.h"
#include "json_value.h"
#include "order_access.h"
#include "theme.h"

#include <QLocale>

#include <nlohmann/json.hpp>

namespace velto {

namespace {

// The match is exact and case-sensitive. An entry with any other status, such as "active", takes
// the fallback branches: hint colour and, without a timestamp, the text "Upcoming".
bool is(const OrderTimelineEntry &entry, const char *status)
{
    return entry.status == QLatin1String(status);
}

QDateTime localTime(const DateTime &t)
{
    return t.toQDateTime().toLocalTime();
}

QString metadataDate(const OrderTimelineEntry &entry)
{
    if (!entry.metadata)
        return QString();
    const Json &metadata = entry.metadata->json();
    const auto date = metadata.find("date");
    if (date == metadata.end() || date->is_null())
        return QString();
    // A string is taken without its JSON quotes; any other value is shown as its JSON text, so the
    // number 20250307 becomes "20250307".
    return QString::fromStdString(date->is_string() ? date->get<std::string>() : date->dump());
}

} // namespace

OrderTimelineWidgetController::OrderTimelineWidgetController(QObject *parent) : QObject(parent)
{
    // Step colours are worked out when read, so a theme change has to announce the maps as changed
    // or QML keeps the old colours.
    connect(Theme::instance(), &Theme::themeChanged, this, &OrderTimelineWidgetController::changed);
}

void OrderTimelineWidgetController::setOrder(const QVariant &order)
{
    m_orderValue = order;
    const std::optional<LabOrderItem> item = orders::fromVariant(order);
    // A value that holds no order, or an order without a timeline, clears the steps instead of
    // keeping the previous ones. The list is replaced before either signal goes out, so handlers
    // read the new steps.
    m_entries = item ? item->timeline.value_or(QList<OrderTimelineEntry>()) : QList<OrderTimelineEntry>();
    emit orderChanged();
    emit changed();
}

void OrderTimelineWidgetController::setAccentColor(const QColor &color)
{
    if (m_accent == color)
        return;
    m_accent = color;
    emit changed();
}

QDateTime OrderTimelineWidgetController::now()
{
    return Clock::now();
}

qsizetype OrderTimelineWidgetController::currentStepIndex(const QList<OrderTimelineEntry> &entries)
{
    if (entries.isEmpty())
        return -1;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (is(entries.at(i), "ACTIVE"))
            return i;
    }
    // Searched from the end to find the furthest finished step: COMPLETED, COMPLETED, PENDING
    // gives 1.
    for (qsizetype i = entries.size() - 1; i >= 0; --i) {
        if (is(entries.at(i), "COMPLETED"))
            return i;
    }
    return 0;
}

QColor OrderTimelineWidgetController::stepColor(const OrderTimelineEntry &entry, const QColor &accent,
                                                const SemanticColors &colors)
{
    // A colour of the entry's own wins over its status. It is resolved against the current theme,
    // not against the colours passed in.
    if (entry.color && !entry.color->isEmpty())
        return ColorHelper::parseColor(*entry.color, Theme::instance()->data());
    if (is(entry, "COMPLETED"))
        return colors.success;
    if (is(entry, "ACTIVE"))
        return accent;
    return colors.textHint;
}

bool OrderTimelineWidgetController::isUpcoming(const OrderTimelineEntry &entry)
{
    return is(entry, "PENDING") && !entry.timestamp;
}

std::optional<IconGlyph> OrderTimelineWidgetController::markerIcon(const OrderTimelineEntry &entry)
{
    if (!entry.icon || entry.icon->isEmpty())
        return std::nullopt;
    const IconGlyph glyph = IconHelper::getIcon(*entry.icon, entry.iconFamily.value_or(IconHelper::lucideFamily()));
    // Glyphs are compared rather than names, so any name that resolves to the plain circle counts
    // as no icon.
    if (glyph == IconHelper::getLucideIcon(QStringLiteral("circle")))
        return std::nullopt;
    return glyph;
}

QString OrderTimelineWidgetController::timestampDisplay(const QList<OrderTimelineEntry> &entries, qsizetype index,
                                                        const QDateTime &now)
{
    const OrderTimelineEntry &entry = entries.at(index);
    if (entry.timestamp)
        return formatTime(localTime(*entry.timestamp), now);
    if (!is(entry, "COMPLETED"))
        return QStringLiteral("Upcoming");
    // With step 0 timed at 9:00 and step 1 COMPLETED without a time, step 1 shows the 9:00 of step
    // 0.
    for (qsizetype i = index - 1; i >= 0; --i) {
        if (entries.at(i).timestamp)
            return formatTime(localTime(*entries.at(i).timestamp), now);
    }
    return QStringLiteral("Completed");
}

// The dates are compared as each value holds them, so both arguments need to be in local time.
// Names and AM/PM stay English whatever the device's language.
QString OrderTimelineWidgetController::formatTime(const QDateTime &time, const QDateTime &now)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QString clock = english.toString(time, QStringLiteral("h:mm AP"));
    if (time.date() == now.date())
        return QStringLiteral("Today ") + clock;
    if (time.date() == now.addSecs(-86400).date())
        return QStringLiteral("Yesterday ") + clock;
    return english.toString(time, QStringLiteral("dd MMM, h:mm AP"));
}

QVariantMap OrderTimelineWidgetController::stepMap(qsizetype index, const QDateTime &now) const
{
    const OrderTimelineEntry &entry = m_entries.at(index);
    const bool completed = is(entry, "COMPLETED");
    const std::optional<IconGlyph> icon = markerIcon(entry);
    return QVariantMap{
        {QStringLiteral("title"), entry.title},
        {QStringLiteral("subtitle"), entry.subtitle.value_or(QString())},
        {QStringLiteral("status"), entry.status},
        {QStringLiteral("active"), is(entry, "ACTIVE")},
        {QStringLiteral("completed"), completed},
        {QStringLiteral("upcoming"), isUpcoming(entry)},
        {QStringLiteral("color"), stepColor(entry, m_accent, Theme::instance()->colors())},
        {QStringLiteral("icon"), icon ? QVariant::fromValue(*icon) : QVariant()},
        {QStringLiteral("timeText"), timestampDisplay(m_entries, index, now)},
        {QStringLiteral("timeMuted"), !entry.timestamp && !completed},
        {QStringLiteral("date"), metadataDate(entry)},
        {QStringLiteral("last"), index == m_entries.size() - 1},
    };
}

QVariantMap OrderTimelineWidgetController::currentStep() const
{
    const qsizetype index = currentStepIndex(m_entries);
    // The -1 of an empty list has to stop here, because stepMap needs a valid index.
    return index < 0 ? QVariantMap() : stepMap(index, now());
}

QVariantList OrderTimelineWidgetController::steps() const
{
    QVariantList out;
    // One reading of the time serves the whole list, so steps cannot disagree about "Today" if
    // midnight passes meanwhile.
    const QDateTime current = now();
    for (qsizetype i = 0; i < m_entries.size(); ++i)
        out.append(stepMap(i, current));
    return out;
}

} // namespace velto
