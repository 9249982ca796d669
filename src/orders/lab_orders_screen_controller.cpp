#include "lab_orders_screen_controller.h"

#include "app_context.h"
#include "capability_helper.h"
#include "capability_service.h"
#include "navigator.h"
#include "order_access.h"
#include "widget_helper.h"

#include <QPointer>

namespace velto {

LabOrdersScreenController::LabOrdersScreenController(QObject *parent)
    : QObject(parent), m_model(new LabOrderListModel(this))
{
    m_debounce.setSingleShot(true);
    m_debounce.setInterval(500);
    connect(&m_debounce, &QTimer::timeout, this, &LabOrdersScreenController::searchNow);
    connect(m_model, &PagedListModel::loadFailed, this,
            [](const QString &message) { WidgetHelper::instance()->showToast(message, QStringLiteral("error")); });
    if (AppContext *context = AppContext::current()) {
        connect(&context->capabilities(), &CapabilityService::authorizerChanged, this,
                &LabOrdersScreenController::accessChanged);
        connect(&context->authState(), &AuthState::userChanged, this, &LabOrdersScreenController::accessChanged);
    }
}

void LabOrdersScreenController::setLabId(const QString &labId)
{
    if (m_query.labId == labId)
        return;
    m_query.labId = labId;
    m_model->setQuery(m_query);
    emit labIdChanged();
}

void LabOrdersScreenController::setLocation(const QString &location)
{
    if (m_location == location)
        return;
    m_location = location;
    emit locationChanged();
}

QString LabOrdersScreenController::titleFor(const CapabilityAuthorizer &authorizer)
{
    if (CapabilityHelper::hasAnyExplicit(authorizer, {QStringLiteral("DEVICE:MAINTAIN"), QStringLiteral("DEVICE:CALIBRATE")}))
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

bool LabOrdersScreenController::hasUser() const
{
    AppContext *context = AppContext::current();
    return context && context->authState().hasUser();
}

bool LabOrdersScreenController::canView() const
{
    const CapabilityService *service = orders::capabilities();
    return service && service->authorizer().hasCapability(QString::fromLatin1(orders::viewCapability));
}

void LabOrdersScreenController::setSearchDelay(int ms)
{
    if (m_debounce.interval() == ms)
        return;
    m_debounce.setInterval(ms);
    emit searchDelayChanged();
}

void LabOrdersScreenController::setSearchText(const QString &text)
{
    if (m_searchText == text)
        return;
    m_searchText = text;
    emit searchTextChanged();
    // The search runs with the text of the last change, once the typing pauses.
    m_pendingSearch = text;
    m_debounce.start();
}

void LabOrdersScreenController::searchNow()
{
    m_query.searchQuery = m_pendingSearch.isEmpty() ? std::nullopt : std::optional<QString>(m_pendingSearch);
    emit queryChanged();
    reload();
}

QVariantMap LabOrdersScreenController::filters() const
{
    return OrderSheetValues{m_query.filters, m_query.sortField, m_query.sortOrder}.toMap();
}

void LabOrdersScreenController::setFilterCount()
{
    m_appliedFilterCount = m_query.filters.appliedCount();
}

void LabOrdersScreenController::reload()
{
    m_model->setQuery(m_query);
    m_model->reload();
}

void LabOrdersScreenController::start()
{
    m_query.filters = OrderListFilters::fromLocation(m_location);
    setFilterCount();
    emit queryChanged();
    reload();
}

void LabOrdersScreenController::refresh()
{
    reload();
}

void LabOrdersScreenController::clearSearch()
{
    // A search still waiting for its delay would bring the old text back.
    m_debounce.stop();
    const bool hadText = !m_searchText.isEmpty();
    m_searchText.clear();
    m_pendingSearch.clear();
    m_query.searchQuery.reset();
    if (hadText)
        emit searchTextChanged();
    emit queryChanged();
    reload();
}

void LabOrdersScreenController::resetAllFilters()
{
    m_debounce.stop();
    const bool hadText = !m_searchText.isEmpty();
    m_searchText.clear();
    m_pendingSearch.clear();
    m_query.searchQuery.reset();
    m_query.filters = OrderListFilters();
    m_appliedFilterCount = 0;
    if (hadText)
        emit searchTextChanged();
    emit queryChanged();
    reload();
}

void LabOrdersScreenController::applyFilters(const QVariantMap &values)
{
    const OrderSheetValues v = OrderSheetValues::fromMap(values);
    // After the sheet has closed; not at all when the screen went meanwhile.
    QTimer::singleShot(0, this, [this, v] {
        m_query.filters = v.filters;
        m_query.sortField = v.sortField;
        m_query.sortOrder = v.sortOrder;
        setFilterCount();
        emit queryChanged();
        reload();
    });
}

void LabOrdersScreenController::orderUpdated(const QVariant &order)
{
    if (const std::optional<LabOrderItem> item = orders::fromVariant(order))
        m_model->patch(*item);
}

void LabOrdersScreenController::openOrder(int row)
{
    if (row < 0 || row >= m_model->rowCount())
        return;
    const LabOrderListItem &item = m_model->at(row);
    orders::navigator()->push(orders::orderLocation(item.labId, item.id));
}

} // namespace velto
