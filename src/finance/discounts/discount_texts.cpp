/*
 * Turns discount logs and their items into ready-made strings and maps for QML. The two map
 * builders, summary() and item(), rest on the small formatters above them, so a price or
 * percentage is worded in one place. Nothing here keeps state; absent fields become fallback
 * texts, empty strings or zeros.
 */
#include "discount_texts.h"

#include "bulk_discount.h"
#include "display_format.h"
#include "json_value.h"
#include "money_format.h"

#include <cmath>

namespace velto::discount_text {

namespace {

QString title(ELabServiceType type)
{
    return enumTitle(type);
}

// "was …" only for a previous price that the change moved; a new price that is gone
// counts as moved.
QString wasLine(const std::optional<double> &previous, const std::optional<double> &now)
{
    // The comparison is exact. From 500 to 450 the old price is shown, from 500 to 500 nothing is,
    // and from 500 to no price the old one is shown again.
    if (!previous || (now && *now == *previous))
        return {};
    return QStringLiteral("was ") + price(previous);
}

} // namespace

QString typeTitle(std::optional<EDiscountType> type)
{
    return type ? enumTitle(*type) : QStringLiteral("N/A");
}

QString appliedChip(const QString &key, double value, std::optional<EDiscountType> type)
{
    // An unknown key is shown as sent rather than dropped, so a service type this build does not
    // know still gets its chip.
    const auto serviceType = enumFromName<ELabServiceType>(key);
    return (serviceType ? title(*serviceType) : key) + QStringLiteral(": ") + json_text::realText(value) +
           (type == EDiscountType::PERCENTAGE ? QStringLiteral("%") : QString());
}

QString percentOff(double percent)
{
    // Infinity equals its own truncation, so the finite check keeps it from passing as whole. 12.0
    // takes no decimals; 12.34 takes one and reads "12.3% off".
    const bool whole = std::isfinite(percent) && std::trunc(percent) == percent;
    return display_format::fixed(percent, whole ? 0 : 1) + QStringLiteral("% off");
}

QString price(const std::optional<double> &amount)
{
    return amount ? money::format(*amount) : QStringLiteral("\u2014");
}

QVariantMap summary(const DiscountLogSummary &log)
{
    // One value per service type is the rule; a log that names thousands still draws a
    // card of a few chips, the last saying how many more there are.
    QStringList chips;
    if (log.appliedDiscounts) {
        const auto &entries = log.appliedDiscounts->entries();
        for (const auto &[key, value] : entries) {
            // Tested before adding, so exactly twelve values give twelve chips and no extra one;
            // fifteen give twelve and then "+3 more", thirteen chips in all.
            if (chips.size() == kMostChips) {
                chips << QStringLiteral("+%1 more").arg(qsizetype(entries.size()) - kMostChips);
                break;
            }
            chips << appliedChip(key, value, log.discountType);
        }
    }
    return {
        {QStringLiteral("typeTitle"), typeTitle(log.discountType)},
        {QStringLiteral("date"), log.dateCreated ? display_format::localDayMonthYearTime(*log.dateCreated) : QString()},
        {QStringLiteral("total"), log.totalMappings.value_or(0)},
        {QStringLiteral("updated"), log.updatedMappings.value_or(0)},
        {QStringLiteral("skipped"), log.skippedMappings.value_or(0)},
        {QStringLiteral("chips"), chips},
    };
}

QVariantMap item(const DiscountLogItem &row)
{
    // The service type comes before the test id. A row without a test name shows its id twice, as
    // title and as pill.
    QStringList pills;
    if (row.serviceType)
        pills << title(*row.serviceType);
    if (row.testId)
        pills << *row.testId;
    return {
        {QStringLiteral("title"), row.testName.value_or(row.testId.value_or(QStringLiteral("Unknown test")))},
        {QStringLiteral("pills"), pills},
        {QStringLiteral("percent"), row.discountPercent ? percentOff(*row.discountPercent) : QString()},
        {QStringLiteral("offer"), QStringLiteral("Offer ") + price(row.newOfferPrice)},
        {QStringLiteral("offerWas"), wasLine(row.previousOfferPrice, row.newOfferPrice)},
        {QStringLiteral("effective"), QStringLiteral("Eff ") + price(row.newEffectivePrice)},
        {QStringLiteral("effectiveWas"), wasLine(row.previousEffectivePrice, row.newEffectivePrice)},
    };
}

} // namespace velto::discount_text
