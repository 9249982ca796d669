/*
 * Turns one lab test row into the ready-to-show values of its list card. The work is done in one
 * pass by of(), which leans on the labtests helpers for the price range, the time text and the
 * fixed looks. Prices take two steps, first gathered by priceSummary, then worded by priceText. A
 * resolver, when given, decides the department and service type looks. Nothing is kept between
 * calls, so a changed row or theme needs a new card.
 */
#include "lab_test_card_row.h"

#include "catalogue/lab_test_list.h"
#include "enum_traits.h"
#include "icon_helper.h"
#include "material_tones.h"
#include "money_format.h"
#include "theme_data.h"
#include "uiconfig_resolver.h"

#include <algorithm>
#include <cmath>

namespace velto {

namespace labtests {

namespace {
// Primary shades of the Material palette, and the specimen chip's pink.
} // namespace

QString formatReportingTime(qint64 hours)
{
    if (hours < 24)
        return QString::number(hours) + (hours == 1 ? QStringLiteral(" hour") : QStringLiteral(" hours"));
    // Adding a half before the floor rounds halves up: 36 hours is 1.5 days and gives "2 days", 35
    // hours gives "1 day".
    const qint64 days = qint64(std::floor(double(hours) / 24.0 + 0.5));
    return QString::number(days) + (days == 1 ? QStringLiteral(" day") : QStringLiteral(" days"));
}

PriceSummary priceSummary(const LabTestList &row)
{
    PriceSummary out;
    // Without a mapping or any priced type, options stays 0 and both bounds stay empty, which
    // priceText turns into "".
    if (!row.mapping || !row.mapping->pricing || row.mapping->pricing->isEmpty())
        return out;
    const ServicePricingMap &pricing = *row.mapping->pricing;
    // Counts the types without an effective price too, though the loop skips them for the range.
    out.options = int(pricing.size());
    for (const auto &[type, prices] : pricing) {
        Q_UNUSED(type);
        if (!prices.effectivePrice)
            continue;
        const double price = *prices.effectivePrice;
        // The bounds start empty, so the first price sets both; with 500 then 400, low drops to
        // 400 and high stays 500.
        out.low = out.low ? std::min(*out.low, price) : price;
        out.high = out.high ? std::max(*out.high, price) : price;
    }
    return out;
}

QString priceText(const PriceSummary &prices)
{
    if (!prices.low || !prices.high)
        return {};
    // Equal bounds, from one price or from several alike, are shown once instead of as a range.
    if (*prices.low == *prices.high)
        return money::formatWhole(*prices.low);
    return money::formatWhole(*prices.low) + QStringLiteral(" - ") + money::formatWhole(*prices.high);
}

QColor serviceTypeColour(const QString &wire)
{
    if (wire == QLatin1String("HOME_COLLECTION"))
        return QColor::fromRgba(tones::green);
    if (wire == QLatin1String("LAB_VISIT"))
        return QColor::fromRgba(tones::blue);
    // Any wire name not matched above ends up here, unknown ones included; serviceTypeIcon splits
    // the cases the same way.
    return QColor::fromRgba(tones::purple);
}

IconGlyph serviceTypeIcon(const QString &wire)
{
    if (wire == QLatin1String("HOME_COLLECTION"))
        return IconHelper::getLucideIcon(QStringLiteral("home"));
    if (wire == QLatin1String("LAB_VISIT"))
        return IconHelper::getLucideIcon(QStringLiteral("building-2"));
    return IconHelper::getLucideIcon(QStringLiteral("truck"));
}

QColor departmentColour()
{
    return QColor::fromRgba(tones::purple);
}
QColor mappedColour()
{
    return QColor::fromRgba(tones::green);
}
QColor unmappedColour()
{
    return QColor::fromRgba(tones::orange);
}
QColor neutralColour()
{
    return QColor::fromRgba(tones::grey);
}

} // namespace labtests

QVariantList LabTestCardRow::chipList() const
{
    QVariantList out;
    for (const LabTestChip &chip : chips)
        out.append(QVariant::fromValue(chip));
    return out;
}

QVariantList LabTestCardRow::serviceChipList() const
{
    QVariantList out;
    for (const LabTestServiceChip &chip : serviceChips)
        out.append(QVariant::fromValue(chip));
    return out;
}

LabTestCardRow LabTestCardRow::of(const LabTestList &row, const UIConfigResolver *resolver, const ThemeData &theme)
{
    using namespace labtests;
    LabTestCardRow card;
    const std::optional<LabTestMap> &mapping = row.mapping;
    card.testId = row.id;
    card.mapped = mapping.has_value();
    // A mapping whose flag is unset counts as inactive.
    card.active = mapping && mapping->active.value_or(false);

    const QString labName = mapping ? mapping->labTestName.value_or(QString()) : QString();
    // An empty lab name counts as none: the master name is shown and mappedFrom stays "".
    card.name = labName.isEmpty() ? row.name : labName;
    if (!labName.isEmpty())
        card.mappedFrom = QStringLiteral("mapped from: ") + row.name;
    card.icon = IconHelper::getAppIconData(row.iconName, row.iconFamily);
    card.aliasesText = row.aliases ? QStringList(*row.aliases).join(QStringLiteral(" • ")) : QString();

    if (row.department) {
        const QString wire = enumWireText(*row.department);
        card.chips.append(
            {enumTitle(*row.department), resolver ? resolver->getDepartmentColor(wire, theme) : departmentColour()});
    }
    if (mapping) {
        card.chips.append(card.active ? LabTestChip{QStringLiteral("Active"), mappedColour()}
                                      : LabTestChip{QStringLiteral("Inactive"), neutralColour()});
    }
    // This is the master test's own state, apart from the mapping's chip, so a card can carry
    // both, told apart by red and grey.
    if (row.status == QStringLiteral("INACTIVE"))
        card.chips.append({QStringLiteral("Inactive"), QColor::fromRgba(tones::red)});
    if (row.fastingRequired.value_or(false))
        card.chips.append({QStringLiteral("Fasting"), QColor::fromRgba(tones::orange)});
    if (row.specimenRequired.value_or(false))
        card.chips.append({QStringLiteral("Specimen"), QColor::fromRgba(tones::pink)});

    const PriceSummary prices = priceSummary(row);
    card.priceText = labtests::priceText(prices);
    // The count only goes with a price: two types without an effective price leave both texts
    // empty.
    if (!card.priceText.isEmpty() && prices.options > 1)
        card.optionsText = QString::number(prices.options) + QStringLiteral(" options");

    if (mapping && mapping->pricing) {
        for (const auto &[type, pricing] : *mapping->pricing) {
            const QString wire = enumWireText(type);
            // A type without an effective price still gets its chip, priced as 0, while
            // priceSummary leaves it out of the range.
            card.serviceChips.append({wire, enumTitle(type), money::formatWhole(pricing.effectivePrice.value_or(0.0)),
                                      resolver ? resolver->getServiceTypeColor(wire, theme) : serviceTypeColour(wire),
                                      resolver ? resolver->getServiceTypeIcon(wire) : serviceTypeIcon(wire)});
        }
    }
    if (mapping && mapping->reportingTimeInHours)
        card.reportingTime = formatReportingTime(*mapping->reportingTimeInHours);
    return card;
}

} // namespace velto
