#pragma once

// The words, colours and figures that the settlement screens show for a settlement's
// fields. Colours are named by their role in the theme's colour set ("warning",
// "textMuted", ...), so a page reads them from the theme it is drawn in.

#include "enums.h"

#include <QString>
#include <QVariantMap>

#include <optional>

namespace velto {

struct SettlementListItem;

namespace settlement_text {

// "Pending", ...; `missing` when there is no status.
QString statusTitle(std::optional<ESettlementStatus> status, const QString &missing);
// warning, info, success, error; draft, cancelled and none muted.
QString statusColor(std::optional<ESettlementStatus> status);
// Who owes whom, as the overview and the list say it ("Velto owes lab").
QString directionOwes(std::optional<ESettlementDirection> direction);
// The same as the detail says it ("Velto pays lab").
QString directionPays(std::optional<ESettlementDirection> direction);
QString directionColor(std::optional<ESettlementDirection> direction);
// "-" for none or an empty text, else "d MMM yyyy" when the text starts with a date.
QString date(const std::optional<QString> &text);
// "1 Mar 2024 → 31 Mar 2024"; "-" unless both bounds are given.
QString period(const std::optional<QString> &start, const std::optional<QString> &end);
// "₹1,235", "-₹250"; "-" for none.
QString money(const std::optional<double> &amount);
// "Online (Velto collected)", "Lab collected", "-", or the value as sent.
QString collectedBy(const std::optional<QString> &value);

// A settlement row of the overview and the list, for QML: settlementId, reference,
// period, statusTitle (`missingStatus` when none), statusColor, directionText,
// directionColor, updated, openable (it has an id to open).
QVariantMap row(const SettlementListItem &item, const QString &missingStatus);

} // namespace settlement_text

} // namespace velto
