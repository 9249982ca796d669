#pragma once

// The words and figures the bulk discount screens show for a discount log and its
// items, worked out once here so the log cards, the log's header and its rows agree.

#include "enums.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace velto {

struct DiscountLogSummary;
struct DiscountLogItem;

namespace discount_text {

// "Percentage", "Fixed Amount", or "N/A" without a type.
QString typeTitle(std::optional<EDiscountType> type);
// One applied value: the service type's title when the key is exactly its name (else the
// key as sent), ": ", the value with at least one decimal, and "%" on a percentage log.
QString appliedChip(const QString &key, double value, std::optional<EDiscountType> type);
// "12% off", "12.5% off": no decimals for a whole percentage, else one.
QString percentOff(double percent);
// A price: "₹1234.50", or "—" when there is none.
QString price(const std::optional<double> &amount);

// The most applied values a log shows as chips.
constexpr qsizetype kMostChips = 12;

// A log for QML: typeTitle, date ("" without one), total, updated, skipped (absent
// counts 0), chips (the applied values in the order sent, at most kMostChips, then
// "+N more" for the rest).
QVariantMap summary(const DiscountLogSummary &log);
// An item row for QML: title (test name, else test id, else "Unknown test"), pills (the
// service type's title, the test id; each only when present), percent ("" without one),
// offer ("Offer " and its price), offerWas ("was " and the previous price, "" when
// there is none or it equals the new one), effective, effectiveWas (the same).
QVariantMap item(const DiscountLogItem &item);

} // namespace discount_text

} // namespace velto
