#pragma once

#include "bulk_discount.h"
#include "paged_rows_model.h"

#include <QtQml/qqmlregistration.h>

#include <QHash>

#include <memory>
#include <optional>

namespace velto {

// The items of one discount log, twenty to a page, on the list kit. The log's pages
// count from 0 on the wire and servers differ in the page they report back (the one
// asked for, or the one after it): the first page asked for is 0 and each further one
// is the greater of the reported page and the last one asked for plus 1, so no page is
// asked for twice. Pages go on while the reported page is below the total pages and an
// answer still brings items. An answer's summary replaces the one held; one without
// (or with an empty one) keeps it.
// Roles: item (discount_text::item: title, pills, percent, offer, offerWas, effective,
// effectiveWas).
class DiscountLogItemModel : public PagedRowsModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the discount log page")

public:
    enum Role { ItemRole = Qt::UserRole + 1 };

    explicit DiscountLogItemModel(QObject *parent = nullptr);
    void setLog(const QString &labId, const QString &logId);
    const std::optional<DiscountLogSummary> &summary() const { return m_summary; }
    const DiscountLogItem &at(int row) const { return m_rows.at(row); }

signals:
    void summaryChanged();

protected:
    QFuture<ApiResponse<SearchResponse>> fetchPage(qint64 pageNumber) override;
    PageReading pageReading() const override;
    qsizetype stageRows(PageRows &read) override;
    void commitStagedRows() override;
    void clearRows() override { m_rows.clear(); }
    int rowsSize() const override { return int(m_rows.size()); }
    QString keyOfRow(int row) const override;
    QVariant roleData(int row, int role) const override;

private:
    QString m_labId;
    QString m_logId;
    qint64 m_nextWirePage = 0;
    QList<DiscountLogItem> m_rows;
    QList<DiscountLogItem> m_staged;
    std::optional<DiscountLogSummary> m_summary;
    // Answers read and not yet staged, by the serial of their request.
    qint64 m_lastSerial = 0;
    QHash<qint64, std::shared_ptr<std::optional<DiscountLogDetail>>> m_answers;
};

} // namespace velto
