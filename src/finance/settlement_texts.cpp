/*
 * Maps a settlement's raw fields to the words and colour names that the screens show, with no
 * state of its own. row() gathers the single mappings into one map for QML. An absent field gets a
 * fixed text or the muted colour, so a page can draw each entry without checking for gaps.
 */
#include "settlement_texts.h"

#include "date_helper.h"
#include "display_format.h"
#include "settlement_records.h"

namespace velto::settlement_text {

QString statusTitle(std::optional<ESettlementStatus> status, const QString &missing)
{
    return status ? enumTitle(*status) : missing;
}

QString statusColor(std::optional<ESettlementStatus> status)
{
    if (!status)
        return QStringLiteral("textMuted");
    switch (*status) {
    case ESettlementStatus::PENDING: return QStringLiteral("warning");
    case ESettlementStatus::PROCESSING: return QStringLiteral("info");
    case ESettlementStatus::COMPLETED: return QStringLiteral("success");
    case ESettlementStatus::FAILED: return QStringLiteral("error");
    // Also catches a status added to the enum later: it is drawn muted until it gets a case here.
    default: return QStringLiteral("textMuted");
    }
}

QString directionOwes(std::optional<ESettlementDirection> direction)
{
    // An empty optional equals no direction, so an absent one passes both comparisons and ends at
    // "No payment", as does any other direction.
    if (direction == ESettlementDirection::VELTO_TO_LAB)
        return QStringLiteral("Velto owes lab");
    if (direction == ESettlementDirection::LAB_TO_VELTO)
        return QStringLiteral("Lab owes Velto");
    return QStringLiteral("No payment");
}

QString directionPays(std::optional<ESettlementDirection> direction)
{
    // Unlike directionOwes(), only an absent direction gives "No payment" here; every other one
    // shows its own title.
    return direction ? enumTitle(*direction) : QStringLiteral("No payment");
}

QString directionColor(std::optional<ESettlementDirection> direction)
{
    if (direction == ESettlementDirection::VELTO_TO_LAB)
        return QStringLiteral("success");
    if (direction == ESettlementDirection::LAB_TO_VELTO)
        return QStringLiteral("warning");
    return QStringLiteral("textMuted");
}

QString date(const std::optional<QString> &text)
{
    if (!text || text->isEmpty())
        return QStringLiteral("-");
    return DateHelper::toReadableDate(*text);
}

QString period(const std::optional<QString> &start, const std::optional<QString> &end)
{
    // Only absent bounds are caught here. An empty text goes on to date() and gives a dash on its
    // own side, as in "- → 31 Mar 2024".
    if (!start || !end)
        return QStringLiteral("-");
    return date(start) + QStringLiteral(" → ") + date(end);
}

QString money(const std::optional<double> &amount)
{
    // Zero is an amount and is formatted as one; the dash means that none was given.
    return amount ? display_format::amount(*amount) : QStringLiteral("-");
}

QString collectedBy(const std::optional<QString> &value)
{
    if (!value)
        return QStringLiteral("-");
    // The codes are compared exactly, case included, so "lab" would be shown as it came.
    if (*value == u"VELTO")
        return QStringLiteral("Online (Velto collected)");
    if (*value == u"LAB")
        return QStringLiteral("Lab collected");
    return *value;
}

QVariantMap row(const SettlementListItem &item, const QString &missingStatus)
{
    // A settlement without an id still gets its row, but openable is false because there is
    // nothing to open it by.
    const QString id = item.id.value_or(QString());
    return {
        {QStringLiteral("settlementId"), id},
        {QStringLiteral("reference"), item.settlementReferenceNo.value_or(QStringLiteral("-"))},
        {QStringLiteral("period"), period(item.settlementPeriodStart, item.settlementPeriodEnd)},
        {QStringLiteral("statusTitle"), statusTitle(item.status, missingStatus)},
        {QStringLiteral("statusColor"), statusColor(item.status)},
        {QStringLiteral("directionText"), directionOwes(item.settlementDirection)},
        {QStringLiteral("directionColor"), directionColor(item.settlementDirection)},
        {QStringLiteral("updated"), date(item.createdAt)},
        {QStringLiteral("openable"), !id.isEmpty()},
    };
}

} // namespace velto::settlement_text
