#pragma once

#include "clock.h"
#include "icon_glyph.h"
#include "semantic_colors.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantList>

#include <optional>

namespace velto::orders {

// "09:07": hours and minutes of the 24-hour clock, two digits each.
QString clockTime(const QDateTime &time);

// The creation line of an order: the ISO-8601 text in local time against `now` by whole
// 24-hour periods (not calendar days): "Today, 09:07" (also for a time ahead of now),
// "Yesterday, 09:07", "3 days ago", or "5/3/2025, 09:07" from seven periods on. A text
// that does not read as an instant is answered unchanged.
QString formatCreatedAt(const QString &text, const QDateTime &now = Clock::now());

// One origin chip of an order: which field it shows, its label, colour and icon.
struct OriginChip
{
    QString field; // "channel", "checkoutSource" or "partnerType"
    QString label;
    QColor color;
    IconGlyph icon;
};

// The chips of the origin codes that are present, in the order channel, checkout source,
// partner type; labels from OrderOriginHelper::channelLabel.
QList<OriginChip> originChips(const std::optional<QString> &channel, const std::optional<QString> &checkoutSource,
                              const std::optional<QString> &partnerType, const SemanticColors &colors);
// The same as maps {field, label, color, icon} for a view.
QVariantList originChipMaps(const QList<OriginChip> &chips);

} // namespace velto::orders
