/*
 * Works out the texts, icons and colours of an order card from a list row, and those of its
 * buttons from the row's events. OrderCardRow::of takes stage, department and service looks from
 * the resolver, or falls back to fixed ones when it is null, and takes its wordings largely from
 * OrderCardText. Button colours come from the event itself and are then adjusted for contrast. The
 * current time is passed in, so the caller decides what the creation time is measured against.
 */
#include "order_card_row.h"

#include "color_helper.h"
#include "data_helper.h"
#include "date_helper.h"
#include "icon_helper.h"
#include "order/lab_order_list_item.h"
#include "order_card_format.h"
#include "theme_data.h"
#include "uiconfig_resolver.h"

#include <cmath>

namespace velto {

namespace {

// A chip built here is always shown. A default-constructed one has shown false, so a slot that is
// never assigned stays hidden.
OrderCardChip chip(const QString &label, const IconGlyph &glyph, const QColor &color)
{
    return OrderCardChip{true, label, glyph, color, withOpacity(color, 0.1)};
}

} // namespace

bool OrderCardEvent::isFilled(const QString &actionType)
{
    return actionType == QLatin1String("PRIMARY_BUTTON") || actionType == QLatin1String("DANGER_BUTTON");
}

OrderCardEvent OrderCardEvent::of(const LabOrderEvent &event, const ThemeData &theme, bool busy)
{
    const QColor color = ColorHelper::parseColor(event.color, theme);
    const QColor surface = ColorHelper::getSafeSemanticColors(theme).surface;
    // For a filled button the inner call fits white to the solid colour, and the outer call fits
    // that result to the 85% end of the gradient over the surface. The 0.85 here and in
    // gradientEnd below must stay equal, or the ink is fitted to a ground that is not drawn.
    const bool filled = isFilled(event.actionType);
    const QColor tint = withOpacity(color, 0.08);
    // White on the fill's lighter end, or the colour on its faint tint over the card.
    const QColor ink = filled ? ColorHelper::readable(ColorHelper::readable(Qt::white, color, 4.5, surface),
                                                      withOpacity(color, 0.85), 4.5, surface)
                              : ColorHelper::readable(color, tint, 4.5, surface);
    // Values are matched to members by position. Five colours stand side by side, so a swapped
    // pair would still compile and only show on screen.
    return OrderCardEvent{event.event,
                          event.label,
                          IconHelper::getLucideIcon(event.icon),
                          color,
                          withOpacity(color, 0.85),
                          tint,
                          withOpacity(color, 0.25),
                          ink,
                          filled,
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
    card.statusColor = resolver ? resolver->getStageColor(row.stage, theme)
                                : DataHelper::getLabOrderStatusColor(row.stage);
    card.statusTint = withOpacity(card.statusColor, 0.1);
    // A row that carries no breach information is drawn as an ordinary card.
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
                                       IconHelper::getLucideIcon(home ? QStringLiteral("home")
                                                                      : QStringLiteral("flask-conical")),
                                       home ? colors.success : colors.info);
    // This test must agree with the one in OrderCardText::balance, so that icon, colour and
    // wording match: 250 gives an amount with the card icon, while 0 or -20 gives "Paid" with the
    // check mark.
    card.balance = row.balance > 0 ? chip(OrderCardText::balance(row.balance),
                                          IconHelper::getLucideIcon(QStringLiteral("credit-card")), colors.warning)
                                   : chip(OrderCardText::balance(row.balance),
                                          IconHelper::getLucideIcon(QStringLiteral("check-circle")), colors.success);
    // The same origin chips as the order page's header.
    for (const orders::OriginChip &origin :
         orders::originChips(row.channel, row.checkoutSource, row.partnerType, colors)) {
        // The slot is a reference into the card, so the assignment below fills the card itself. A
        // field other than the first two lands in partnerType.
        OrderCardChip &slot = origin.field == QLatin1String("channel")          ? card.channel
                              : origin.field == QLatin1String("checkoutSource") ? card.checkoutSource
                                                                                : card.partnerType;
        slot = chip(origin.label, origin.icon, origin.color);
    }

    card.ordered = QStringLiteral("Ordered: ") + orders::formatCreatedAt(row.createdAt, now);
    // Both parts are required; a date without a slot, or a slot without a date, leaves the line
    // empty.
    if (row.appointmentDate && row.appointmentSlot)
        card.appointment = QStringLiteral("Appointment: ") + DateHelper::toReadableDate(*row.appointmentDate) +
                           QStringLiteral(" at ") + *row.appointmentSlot;
    card.testsTitle = OrderCardText::testsTitle(row.items.size());
    // value() returns an empty string past the end, so short lists need no size check. With five
    // tests the card gets "5 Tests", the first two names and "+3 more".
    card.firstTest = row.items.value(0);
    card.secondTest = row.items.value(1);
    card.moreTests = OrderCardText::moreTests(row.items.size());
    return card;
}

QString OrderCardText::testsTitle(qsizetype count)
{
    return QString::number(count) + (count > 1 ? QStringLiteral(" Tests") : QStringLiteral(" Test"));
}

QString OrderCardText::moreTests(qsizetype count)
{
    // Two is the number of names the card lists itself, so 3 tests give "+1 more".
    return count > 2 ? QStringLiteral("+%1 more").arg(count - 2) : QString();
}

QString OrderCardText::balance(double balance)
{
    // Written as a negation so that NaN, which fails every comparison, also reads as "Paid" and
    // not as an amount.
    if (!(balance > 0))
        return QStringLiteral("Paid");
    // Halves round away from zero, so 249.5 becomes 250. The 'f' format keeps large amounts out of
    // exponent notation.
    return QStringLiteral("\u20B9") + QString::number(std::round(balance), 'f', 0);
}

QString OrderCardText::serviceType(const QString &value)
{
    return value == QLatin1String("HOME_COLLECTION") ? QStringLiteral("Home") : QStringLiteral("Lab");
}

QString OrderCardText::department(const QString &label)
{
    // "Clinical Pathology" becomes "Clinical", and a label without a space is kept whole. A label
    // that starts with a space gives an empty text.
    return label.section(u' ', 0, 0);
}

} // namespace velto
