#pragma once

#include "order/lab_order_list_item.h"
#include "order_list_query.h"
#include "paged_list_model.h"

#include <QList>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace velto {

struct LabOrderItem;

// The rows of a lab's order list, ten to a page, in the order of the pages. Each load
// asks the order search with the query its screen set; only a user who may view orders
// sends one. Rows are replaced, never edited in place.
//
// Roles: orderId, labId, patientName, status, stage, statusLabel, department (label),
// serviceType (label), serviceTypeValue, total, paid, balance, createdAt,
// appointmentDate, appointmentSlot, items (test names), slaBreached, eventCount, and
// row (the whole row as a map, for the card).
class LabOrderListModel : public PagedListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the order list screen")

public:
    enum Role {
        OrderIdRole = Qt::UserRole + 1,
        LabIdRole,
        PatientNameRole,
        StatusRole,
        StageRole,
        StatusLabelRole,
        DepartmentRole,
        ServiceTypeRole,
        ServiceTypeValueRole,
        TotalRole,
        PaidRole,
        BalanceRole,
        CreatedAtRole,
        AppointmentDateRole,
        AppointmentSlotRole,
        ItemsRole,
        SlaBreachedRole,
        EventCountRole,
        RowRole,
    };

    explicit LabOrderListModel(QObject *parent = nullptr);

    // The query of the next load; its page number is the model's own.
    void setQuery(const OrderListQuery &query) { m_query = query; }
    const OrderListQuery &query() const { return m_query; }

    const LabOrderListItem &at(int row) const { return m_rows.at(row); }
    const QList<LabOrderListItem> &rows() const { return m_rows; }
    // Replaces the row of the order's id by the row patched from the order; false (and
    // nothing changes) when no row has that id.
    bool patch(const LabOrderItem &order);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

protected:
    bool canLoad() const override;
    QFuture<ApiResponse<SearchResponse>> fetchPage(qint64 pageNumber) override;
    qsizetype stageRows(const SearchResponse &page) override;
    void commitStagedRows() override;
    void clearRows() override;
    QString thrownErrorMessage(const QString &error) const override;

private:
    OrderListQuery m_query;
    QList<LabOrderListItem> m_rows;
    QList<LabOrderListItem> m_staged;
};

} // namespace velto
