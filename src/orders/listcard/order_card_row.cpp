#include "order_card_row.h"

#include "color_helper.h"
#include "data_helper.h"
#include "date_helper.h"
#include "icon_helper.h"
#include "order/lab_order_list_item.h"
#include "order_origin_helper.h"
#include "theme_data.h"
#include "uiconfig_resolver.h"


#include <cmath>

namespace velto {

namespace {

OrderCardChip chip(const QString &label, const IconGlyph &glyph, const QColor &color)
{
    return OrderCardChip{true, label, glyph, color, withOpacity(color, 0.1)};
}

IconGlyph glyphOf(const QString &value, std::initializer_list<std::pair<const char *, const char *>> icons,
                  const char *otherwise)
{
    for (const auto &[code, icon] : icons) {
        if (value == QLatin1String(code))
            return IconHelper::getLucideIcon(QLatin1String(icon));
    }
    return IconHelper::getLucideIcon(QLatin1String(otherwise));
}

// An origin chip: only for a code the row carries.
OrderCardChip originChip(const std::optional<QString> &code, const QColor &color,
                         std::initializer_list<std::pair<const char *, const char *>> icons, const char *otherwise)
{
    if (!code)
        return {};
    return chip(orders::OrderOriginHelper::channelLabel(*code), glyphOf(*code, icons, otherwise), color);
}

} // namespace

bool OrderCardEvent::isFilled(const QString &actionType)
{
    return actionType == QLatin1String("PRIMARY_BUTTON") || actionType == QLatin1String("DANGER_BUTTON");
}

OrderCardEvent OrderCardEvent::of(const LabOrderEvent &event, const ThemeData &theme, bool busy)
{
    const QColor color = ColorHelper::parseColor(event.color, theme);
    return OrderCardEvent{event.event,
                          event.label,
                          IconHelper::getLucideIcon(event.icon),
                          color,
                          withOpacity(color, 0.85),
                          withOpacity(color, 0.08),
                          withOpacity(color, 0.25),
                          isFilled(event.actionType),
                          busy};
}

OrderCardRow OrderCardRow::of(const LabOrderListItem &row, const UIConfigResolver *resolver, const ThemeData &theme,
                              const QDateTime &now)
{
    const SemanticColors colors = ColorHelper::getSafeSemanticColors(theme);
    OrderCardRow card;
    card.orderId = row.id;
    card.statusLabel = row.statusLabel;
    // The colour follows the stage, whatever the status says.
    card.statusColor = resolver ? resolver->getStageColor(row.stage, theme) : DataHelper::getLabOrderStatusColor(row.stage);
    card.statusTint = withOpacity(card.statusColor, 0.1);
    card.breached = row.slaBreached.value_or(false);
    if (card.breached) {
        card.background = withOpacity(colors.error, theme.dark ? 0.10 : 0.05);
        card.border = withOpacity(colors.error, theme.dark ? 0.5 : 0.4);
    } else {
        card.background = colors.surface;
        card.border = withOpacity(colors.border, theme.dark ? 0.25 : 0.15);
    }

    const QString department = row.department.value;
    card.department = resolver ? chip(OrderCardText::department(row.department.label),
                                      resolver->getDepartmentIcon(department),
                                      resolver->getDepartmentColor(department, theme))
                               : chip(OrderCardText::department(row.department.label),
                                      IconHelper::getLucideIcon(QStringLiteral("building")), colors.info);
    const QString service = row.serviceType.value;
    const bool home = service == QLatin1String("HOME_COLLECTION");
    card.serviceType = resolver ? chip(OrderCardText::serviceType(service), resolver->getServiceTypeIcon(service),
                                       resolver->getServiceTypeColor(service, theme))
                                : chip(OrderCardText::serviceType(service),
                                       IconHelper::getLucideIcon(home ? QStringLiteral("home") : QStringLiteral("flask-conical")),
                                       home ? colors.success : colors.info);
    card.balance = row.balance > 0
                       ? chip(OrderCardText::balance(row.balance), IconHelper::getLucideIcon(QStringLiteral("credit-card")),
                              colors.warning)
                       : chip(OrderCardText::balance(row.balance), IconHelper::getLucideIcon(QStringLiteral("check-circle")),
                              colors.success);
    card.channel = originChip(row.channel, colors.primary,
                              {{"CONSUMER", "user"}, {"PARTNER", "users"}, {"DIRECT", "send"}}, "link");
    card.checkoutSource = originChip(row.checkoutSource, colors.info,
                                     {{"CONSUMER_APP", "user-round"},
                                      {"PARTNER_APP", "users"},
                                      {"WHATSAPP_FLOW", "message-circle"},
                                      {"DASHBOARD", "layout-dashboard"}},
                                     "shopping-cart");
    card.partnerType = originChip(row.partnerType, colors.accent,
                                  {{"AGENT", "user-check"}, {"CORPORATE", "building-2"}, {"REFERRER", "share-2"}}, "tag");

    card.ordered = QStringLiteral("Ordered: ") + OrderCardText::formatOrderTime(row.createdAt, now);
    if (row.appointmentDate && row.appointmentSlot)
        card.appointment = QStringLiteral("Appointment: ") + DateHelper::toReadableDate(*row.appointmentDate) +
                           QStringLiteral(" at ") + *row.appointmentSlot;
    card.testsTitle = OrderCardText::testsTitle(row.items.size());
    card.firstTest = row.items.value(0);
    card.secondTest = row.items.value(1);
    card.moreTests = OrderCardText::moreTests(row.items.size());
    return card;
}

QString OrderCardText::formatOrderTime(const QString &createdAt, const QDateTime &now)
{
    QString text = createdAt;
    // A blank between date and time reads as the "T" of the standard form.
    if (text.size() > 10 && text.at(10) == u' ')
        text[10] = u'T';
    QDateTime created = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!created.isValid())
        return createdAt;
    created = created.toLocalTime();
    // Whole 24-hour periods, cut towards zero. A time in the future counts as today
    // rather than as a negative count of days.
    const qint64 days = created.msecsTo(now) / (24 * 3600 * 1000LL);
    if (days <= 0)
        return QStringLiteral("Today, ") + formatTime(created);
    if (days == 1)
        return QStringLiteral("Yesterday, ") + formatTime(created);
    if (days < 7)
        return QString::number(days) + QStringLiteral(" days ago");
    const QDate date = created.date();
    return QStringLiteral("%1/%2/%3, ").arg(date.day()).arg(date.month()).arg(date.year()) + formatTime(created);
}

QString OrderCardText::formatTime(const QDateTime &time)
{
    return time.time().toString(QStringLiteral("HH:mm"));
}

QString OrderCardText::testsTitle(qsizetype count)
{
    return QString::number(count) + (count > 1 ? QStringLiteral(" Tests") : QStringLiteral(" Test"));
}

QString OrderCardText::moreTests(qsizetype count)
{
    return count > 2 ? QStringLiteral("+%1 more").arg(count - 2) : QString();
}

QString OrderCardText::balance(double balance)
{
    if (!(balance > 0))
        return QStringLiteral("Paid");
    return QStringLiteral("\u20B9") + QString::number(std::round(balance), 'f', 0);
}

QString OrderCardText::serviceType(const QString &value)
{
    return value == QLatin1String("HOME_COLLECTION") ? QStringLiteral("Home") : QStringLiteral("Lab");
}

QString OrderCardText::department(const QString &label)
{
    return label.section(u' ', 0, 0);
}

} // namespace velto
