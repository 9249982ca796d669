#pragma once

#include "order/lab_order_list_item.h"
#include "order_list_query.h"
#include "paged_rows_model.h"

#include <QDateTime>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace velto {

struct LabOrderItem;
struct ThemeData;
class UIConfigResolver;

// The rows of a lab's order list, ten to a page, in the order of the pages. Each load
// asks the order search with the query its screen set; only a user who may view orders
// sends one (the base's capability gate). Rows are replaced, never edited in place.
//
// Roles: orderId, labId, patientName, status, stage, statusLabel, department (label),
// serviceType (label), serviceTypeValue, total, paid, balance, createdAt,
// appointmentDate, appointmentSlot, items (test names), slaBreached, eventCount,
// row (the whole row as a map), and for the order card: card (an OrderCardRow worked out
// with the card style) and cardEvents (the row's events as OrderCardEvent values, in the
// order received, each with its busy flag).
class LabOrderListModel : public PagedRows<LabOrderListItem>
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
        CardRole,
        CardEventsRole,
    };

    explicit LabOrderListModel(QObject *parent = nullptr);
    ~LabOrderListModel() override;

    // The query of the next load; its page number is the model's own.
    void setQuery(const OrderListQuery &query) { m_query = query; }
    const OrderListQuery &query() const { return m_query; }

    // Replaces the row of the order's id by the row patched from the order; false (and
    // nothing changes) when no row has that id.
    bool patch(const LabOrderItem &order);

    // What the card roles are worked out with: the order UI configuration once it has
    // loaded (none: the fixed colours and icons) and the theme. Every card changes.
    void setCardStyle(std::optional<UIConfigResolver> resolver, const ThemeData &theme);
    // An event of an order's card has its request in flight (or no longer).
    void setEventBusy(const QString &orderId, const QString &code, bool busy) { setBusy(orderId, code, busy); }
    // Forgets the busy events of an order.
    void clearEventBusy(const QString &orderId) { clearBusy(orderId); }

protected:
    QFuture<ApiResponse<SearchResponse>> fetchPage(qint64 pageNumber) override;
    static QList<LabOrderListItem> readRows(const SearchResponse &page);
    QVariant roleOf(const LabOrderListItem &row, int role) const override;
    QString thrownErrorMessage(const QString &error) const override;

private:
    OrderListQuery m_query;
    std::unique_ptr<UIConfigResolver> m_resolver;
    std::unique_ptr<ThemeData> m_theme;
};

} // namespace velto
