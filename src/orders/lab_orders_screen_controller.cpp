#include "lab_orders_screen_controller.h"

#include "capability_helper.h"
#include "capability_service.h"
#include "order_access.h"
#include "order_filter_specs.h"

namespace velto {

namespace {
int g_pageSize = OrderListQuery().pageSize;
}

LabOrdersScreenController::LabOrdersScreenController(QObject *parent)
    : LabOrdersScreenController(new LabOrderListModel, parent)
{
}

LabOrdersScreenController::LabOrdersScreenController(LabOrderListModel *model, QObject *parent)
    : PagedListController(model, &m_filters, QString::fromLatin1(orders::viewCapability),
                          QString::fromLatin1(orders::recordKind), parent),
      m_filters(orderFilterSpecs()), m_model(model)
{
    m_query.pageSize = g_pageSize;
    // The console tells what a location presets (the presets themselves are the kit's).
    connect(this, &PagedListController::locationChanged, this, [this] { OrderListFilters::fromLocation(location()); });
}

void LabOrdersScreenController::setPageSize(int rows)
{
    g_pageSize = rows;
}

void LabOrdersScreenController::setLabId(const QString &labId)
{
    if (m_query.labId == labId)
        return;
    m_query.labId = labId;
    m_model->setQuery(m_query);
    emit labIdChanged();
}

QString LabOrdersScreenController::titleFor(const CapabilityAuthorizer &authorizer)
{
    if (CapabilityHelper::hasAnyExplicit(authorizer,
                                         {QStringLiteral("DEVICE:MAINTAIN"), QStringLiteral("DEVICE:CALIBRATE")}))
        return QStringLiteral("Tasks");
    if (CapabilityHelper::hasAnyExplicit(authorizer, {QStringLiteral("LAB_ORDR:MARK_ENROUTE"),
                                                      QStringLiteral("LAB_ORDR:COLLECT_SAMPLE"),
                                                      QStringLiteral("LAB_ORDR:START_SAMPLE_COLLECTION")}))
        return QStringLiteral("Collections");
    return QStringLiteral("Orders");
}

QString LabOrdersScreenController::title() const
{
    const CapabilityService *service = orders::capabilities();
    return titleFor(service ? service->authorizer() : CapabilityAuthorizer());
}

void LabOrdersScreenController::prepareLoad()
{
    m_query.searchQuery = appliedSearch();
    const FilterValues &values = m_filters.values();
    m_query.filters = OrderListFilters::from(values);
    m_query.sortField = values.sortField();
    m_query.sortOrder = values.sortOrder();
    m_model->setQuery(m_query);
}

void LabOrdersScreenController::orderUpdated(const QVariant &order)
{
    if (const std::optional<LabOrderItem> item = orders::fromVariant(order))
        m_model->patch(*item);
}

QString LabOrdersScreenController::rowLocation(int row) const
{
    const LabOrderListItem &item = m_model->at(row);
    return orders::orderLocation(item.labId, item.id);
}

} // namespace velto
