#include "lab_orders_screen_controller.h"

#include "app_context.h"
#include "capability_helper.h"
#include "capability_service.h"
#include "navigator.h"
#include "order_access.h"
#include "widget_helper.h"

#include <QPointer>

namespace velto {

namespace {

std::optional<QString> textOf(const QVariantMap &values, const char *key)
{
    const QVariant v = values.value(QLatin1String(key));
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    return v.toString();
}

std::optional<QStringList> listOf(const QVariantMap &values, const char *key)
{
    const QVariant v = values.value(QLatin1String(key));
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    const QStringList list = v.toStringList();
    if (list.isEmpty())
        return std::nullopt; // an emptied list comes as absent
    return list;
}

std::optional<bool> flagOf(const QVariantMap &values, const char *key)
{
    const QVariant v = values.value(QLatin1String(key));
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    return v.toBool();
}

QVariant shown(const std::optional<QString> &v) { return v ? QVariant(*v) : QVariant(); }
QVariant shown(const std::optional<QStringList> &v) { return v ? QVariant(*v) : QVariant(); }
QVariant shown(const std::optional<bool> &v) { return v ? QVariant(*v) : QVariant(); }

} // namespace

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
    const OrderListFilters &f = m_query.filters;
    return {
        {QStringLiteral("archived"), shown(f.archived)},
        {QStringLiteral("slaBreached"), shown(f.slaBreached)},
        {QStringLiteral("statuses"), shown(f.statuses)},
        {QStringLiteral("stages"), shown(f.stages)},
        {QStringLiteral("department"), shown(f.department)},
        {QStringLiteral("serviceType"), shown(f.serviceType)},
        {QStringLiteral("paymentOption"), shown(f.paymentOption)},
        {QStringLiteral("appointment"), shown(f.appointment)},
        {QStringLiteral("sortField"), shown(m_query.sortField)},
        {QStringLiteral("sortOrder"), m_query.sortOrder},
    };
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
    OrderListFilters f;
    f.archived = flagOf(values, "archived");
    f.slaBreached = flagOf(values, "slaBreached");
    f.statuses = listOf(values, "statuses");
    f.stages = listOf(values, "stages");
    f.department = textOf(values, "department");
    f.serviceType = textOf(values, "serviceType");
    f.paymentOption = textOf(values, "paymentOption");
    f.appointment = textOf(values, "appointment");
    const std::optional<QString> sortField = textOf(values, "sortField");
    const QString sortOrder = textOf(values, "sortOrder").value_or(QStringLiteral("desc"));
    // After the sheet has closed; not at all when the screen went meanwhile.
    QTimer::singleShot(0, this, [this, f, sortField, sortOrder] {
        m_query.filters = f;
        m_query.sortField = sortField;
        m_query.sortOrder = sortOrder;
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
