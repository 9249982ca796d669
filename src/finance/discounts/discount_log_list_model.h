#pragma once

#include "bulk_discount.h"
#include "paged_rows_model.h"

#include <QtQml/qqmlregistration.h>

namespace velto {

// A lab's discount logs in the backend's order, twenty to a page from page 1.
// Roles: logId, log (discount_text::summary: typeTitle, date, total, updated, skipped,
// chips).
class DiscountLogListModel : public PagedRows<DiscountLogSummary>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the discount logs tab")

public:
    enum Role { LogIdRole = Qt::UserRole + 1, LogRole };

    explicit DiscountLogListModel(QObject *parent = nullptr);
    void setLabId(const QString &labId) { m_labId = labId; }

protected:
    QFuture<ApiResponse<SearchResponse>> fetchPage(qint64 pageNumber) override;
    static QList<DiscountLogSummary> readRows(const SearchResponse &page);
    QVariant roleOf(const DiscountLogSummary &row, int role) const override;

private:
    QString m_labId;
};

} // namespace velto
