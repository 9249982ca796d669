/*
 * Formats the creation time of an order and builds the chips that tell where it came from. The
 * time text depends on how many whole 24-hour periods have passed. Each origin code present gets a
 * label, a theme colour and an icon picked from a small table, and originChipMaps() then repacks
 * the finished chips for QML.
 */
#include "order_card_format.h"

#include "date_time.h"
#include "icon_helper.h"
#include "order_origin_helper.h"

#include <QLocale>
#include <QVariantMap>

namespace velto::orders {

namespace {

constexpr qint64 kDay = 86400;

// Compares the whole code, case included, and takes the first match; an unknown code gets the
// fallback icon instead of none.
IconGlyph byValue(const QString &code, std::initializer_list<std::pair<const char *, IconGlyph>> table, IconGlyph other)
{
    for (const auto &[value, glyph] : table) {
        if (code == QLatin1String(value))
            return glyph;
    }
    return other;
}

IconGlyph named(const char *name)
{
    return IconHelper::getLucideIcon(QString::fromLatin1(name));
}

} // namespace

QString clockTime(const QDateTime &time)
{
    // The C locale keeps the digits and the separator the same whatever the user's locale is.
    return QLocale::c().toString(time, QStringLiteral("HH:mm"));
}

QString formatCreatedAt(const QString &text, const QDateTime &now)
{
    const std::optional<DateTime> parsed = DateTime::parse(text);
    if (!parsed)
        return text;
    // Local time matters for the printed clock and date; the distance to now is the same in any
    // zone.
    const QDateTime time = parsed->toQDateTime().toLocalTime();
    // Whole periods, truncated toward zero; a time ahead of now counts as today.
    const qint64 days = time.secsTo(now) / kDay;
    // An hour ahead gives -3600 / 86400 = 0, and two days ahead gives -2, so both read as today.
    if (days <= 0)
        return QStringLiteral("Today, ") + clockTime(time);
    // Elapsed time decides, not midnight: 23 hours ago is still "Today" even if the date has
    // changed, 25 hours gives 90000 / 86400 = 1, and 48 hours gives "2 days ago".
    if (days == 1)
        return QStringLiteral("Yesterday, ") + clockTime(time);
    if (days < 7)
        return QString::number(days) + QStringLiteral(" days ago");
    return QLocale::c().toString(time, QStringLiteral("d/M/yyyy, ")) + clockTime(time);
}

QList<OriginChip> originChips(const std::optional<QString> &channel, const std::optional<QString> &checkoutSource,
                              const std::optional<QString> &partnerType, const SemanticColors &colors)
{
    QList<OriginChip> chips;
    const auto add = [&](const char *field, const std::optional<QString> &code, const QColor &color, IconGlyph icon) {
        // An empty code makes no chip, just like a missing one.
        if (code && !code->isEmpty())
            chips.append({QString::fromLatin1(field), OrderOriginHelper::channelLabel(*code), color, icon});
    };
    // The check is needed although add() tests the code too: byValue() dereferences it while the
    // arguments are evaluated, before add() runs.
    if (channel) {
        add("channel", channel, colors.primary,
            byValue(*channel,
                    {{"CONSUMER", named("user")}, {"PARTNER", named("users")}, {"DIRECT", named("building-2")}},
                    IconHelper::lucide(0xE0E2)));
    }
    if (checkoutSource) {
        add("checkoutSource", checkoutSource, colors.info,
            byValue(*checkoutSource,
                    {{"CONSUMER_APP", IconHelper::lucide(0xE163)},
                     {"PARTNER_APP", named("users")},
                     {"WHATSAPP_FLOW", named("message-circle")},
                     {"DASHBOARD", IconHelper::lucide(0xE11D)}},
                    IconHelper::lucide(0xE0E8)));
    }
    if (partnerType) {
        add("partnerType", partnerType, colors.accent,
            byValue(
                *partnerType,
                {{"AGENT", named("user-check")}, {"CORPORATE", named("building-2")}, {"REFERRER", named("share-2")}},
                named("users")));
    }
    return chips;
}

QVariantList originChipMaps(const QList<OriginChip> &chips)
{
    QVariantList out;
    for (const OriginChip &chip : chips) {
        // The icon is a custom type, so it has to be wrapped explicitly to travel in a variant
        // map.
        out.append(QVariantMap{{QStringLiteral("field"), chip.field},
                               {QStringLiteral("label"), chip.label},
                               {QStringLiteral("color"), chip.color},
                               {QStringLiteral("icon"), QVariant::fromValue(chip.icon)}});
    }
    return out;
}

} // namespace velto::orders
