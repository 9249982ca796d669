#pragma once

#include "fonts.h"
#include "lab_order_list_model.h"
#include "list_filters.h"
#include "order_list_query.h"
#include "paged_list_controller.h"

#include <QtQml/qqmlregistration.h>

namespace velto {

// The order list of one lab on the list screen kit: the page sets labId; the search,
// the filters and their presets, the gate and the start are the kit's (PagedListController),
// the filters and the sort held as orderFilterSpecs() describe them.
//
// Properties for QML besides the kit's:
//   model               the rows (LabOrderListModel; `list` is the same as a paged list)
//   title               "Tasks", "Collections" or "Orders" by the user's capabilities
// Invokables besides the kit's: orderUpdated(order), openOrder(row).
// (The base is named with its namespace so that QML tooling sees it as the base.)
class LabOrdersScreenController : public velto::PagedListController
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString labId READ labId WRITE setLabId NOTIFY labIdChanged)
    Q_PROPERTY(velto::LabOrderListModel *model READ model CONSTANT)

public:
    explicit LabOrdersScreenController(QObject *parent = nullptr);

    QString labId() const { return m_query.labId; }
    void setLabId(const QString &labId);
    LabOrderListModel *model() const { return m_model; }
    QString title() const override;

    const OrderListQuery &query() const { return m_query; }
    // Rows per page of the lists made from now on (10); measurements ask for larger
    // pages. A list asks for its first page as it is made, so it is set beforehand.
    static void setPageSize(int rows);

    // The cards' text styles: each size and weight an order card draws, its fixed icons'
    // glyphs. The orders register them at the start, and the shell makes them before the
    // list first opens (registerTextStyles()).
    static QList<TextSample> cardStyles();

    // The title rule on a set of granted capabilities.
    static QString titleFor(const class CapabilityAuthorizer &authorizer);

    // The order a card's action returned: its row takes the new state.
    Q_INVOKABLE void orderUpdated(const QVariant &order);
    Q_INVOKABLE void openOrder(int row) { openRow(row); }

signals:
    void labIdChanged();

protected:
    void prepareLoad() override;
    QString rowLocation(int row) const override;
    void recordChanged(const QVariant &record) override { orderUpdated(record); }

private:
    // The model made by the public constructor, kept typed.
    LabOrdersScreenController(LabOrderListModel *model, QObject *parent);

    OrderListQuery m_query;
    ListFilters m_filters;
    LabOrderListModel *m_model;
};

} // namespace velto
