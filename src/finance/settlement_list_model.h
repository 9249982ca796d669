#pragma once

#include "paged_rows_model.h"
#include "settlement_records.h"

#include <QtQml/qqmlregistration.h>

#include <optional>

namespace velto {

// A lab's settlements, ten to a page, newest first, optionally of one status. A row that
// does not read (a status outside the known ones, say) is left out of its page, which
// still counts as loaded. The next page comes while the view is within 200 px of its end.
//
// Roles: settlementId, row (see settlement_text::row; status "Unknown" when none).
class SettlementListModel : public PagedRows<SettlementListItem>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the settlement list screen")

public:
    enum Role { SettlementIdRole = Qt::UserRole + 1, RowRole };

    explicit SettlementListModel(QObject *parent = nullptr);

    void setLabId(const QString &labId) { m_labId = labId; }
    // The status of the next load; none for all.
    void setStatus(std::optional<ESettlementStatus> status) { m_status = status; }

protected:
    QFuture<ApiResponse<SearchResponse>> fetchPage(qint64 pageNumber) override;
    static QList<SettlementListItem> readRows(const SearchResponse &page);
    QString keyOf(const SettlementListItem &row) const override { return row.id.value_or(QString()); }
    QVariant roleOf(const SettlementListItem &row, int role) const override;

private:
    QString m_labId;
    std::optional<ESettlementStatus> m_status;
};

} // namespace velto
