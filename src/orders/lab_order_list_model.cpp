#include "lab_order_list_model.h"
#include "clock.h"

#include "order/lab_order_api.h"
#include "order/lab_order_item.h"
#include "order_access.h"
#include "order_card_row.h"
#include "theme_data.h"
#include "uiconfig_resolver.h"

#include <QLoggingCategory>

#include <nlohmann/json.hpp>

Q_DECLARE_LOGGING_CATEGORY(lcOrderList)

namespace velto {

LabOrderListModel::LabOrderListModel(QObject *parent)
    : PagedListModel(parent), m_theme(std::make_unique<ThemeData>(buildLightTheme()))
{
}

LabOrderListModel::~LabOrderListModel() = default;

bool LabOrderListModel::canLoad() const
{
    return orders::canViewOrders();
}

QFuture<ApiResponse<SearchResponse>> LabOrderListModel::fetchPage(qint64 pageNumber)
{
    OrderListQuery query = m_query;
    query.pageNumber = pageNumber;
    const Json body = query.body();
    qCInfo(lcOrderList).noquote() << "Fetching orders with request: " + QString::fromStdString(body.dump());
    return LabOrderApi().getLabOrders(body);
}

qsizetype LabOrderListModel::stageRows(const SearchResponse &page)
{
    m_staged = page.rowsAs<LabOrderListItem>();
    return m_staged.size();
}

void LabOrderListModel::commitStagedRows()
{
    m_rows.append(std::move(m_staged));
    m_staged.clear();
}

void LabOrderListModel::clearRows()
{
    m_rows.clear();
}

QString LabOrderListModel::thrownErrorMessage(const QString &error) const
{
    return QStringLiteral("Error loading orders: ") + error;
}

bool LabOrderListModel::patch(const LabOrderItem &order)
{
    for (int row = 0; row < m_rows.size(); ++row) {
        if (m_rows.at(row).id != order.id)
            continue;
        m_rows[row] = m_rows.at(row).patchedWith(order);
        emit dataChanged(index(row), index(row));
        return true;
    }
    return false;
}

int LabOrderListModel::rowOf(const QString &orderId) const
{
    for (int row = 0; row < m_rows.size(); ++row) {
        if (m_rows.at(row).id == orderId)
            return row;
    }
    return -1;
}

void LabOrderListModel::setCardStyle(std::optional<UIConfigResolver> resolver, const ThemeData &theme)
{
    m_resolver = resolver ? std::make_unique<UIConfigResolver>(std::move(*resolver)) : nullptr;
    *m_theme = theme;
    if (!m_rows.isEmpty())
        emit dataChanged(index(0), index(int(m_rows.size()) - 1), {CardRole, CardEventsRole});
}

void LabOrderListModel::setEventBusy(const QString &orderId, const QString &code, bool busy)
{
    QSet<QString> &codes = m_busy[orderId];
    if (busy)
        codes.insert(code);
    else
        codes.remove(code);
    if (codes.isEmpty())
        m_busy.remove(orderId);
    if (const int row = rowOf(orderId); row >= 0)
        emit dataChanged(index(row), index(row), {CardEventsRole});
}

void LabOrderListModel::clearEventBusy(const QString &orderId)
{
    if (m_busy.remove(orderId))
        if (const int row = rowOf(orderId); row >= 0)
            emit dataChanged(index(row), index(row), {CardEventsRole});
}

int LabOrderListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant LabOrderListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const LabOrderListItem &r = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case OrderIdRole: return r.id;
    case LabIdRole: return r.labId;
    case PatientNameRole: return r.patientName;
    case StatusRole: return r.status;
    case StageRole: return r.stage;
    case StatusLabelRole: return r.statusLabel;
    case DepartmentRole: return r.department.label;
    case ServiceTypeRole: return r.serviceType.label;
    case ServiceTypeValueRole: return r.serviceType.value;
    case TotalRole: return r.total;
    case PaidRole: return r.paid;
    case BalanceRole: return r.balance;
    case CreatedAtRole: return r.createdAt;
    case AppointmentDateRole: return r.appointmentDate ? QVariant(*r.appointmentDate) : QVariant();
    case AppointmentSlotRole: return r.appointmentSlot ? QVariant(*r.appointmentSlot) : QVariant();
    case ItemsRole: return QVariant(QStringList(r.items));
    case SlaBreachedRole: return r.slaBreached.value_or(false);
    case EventCountRole: return r.allowedEvents ? int(r.allowedEvents->size()) : 0;
    case RowRole: return r.toVariantMap();
    case CardRole: return QVariant::fromValue(OrderCardRow::of(r, m_resolver.get(), *m_theme, Clock::now()));
    case CardEventsRole: {
        QVariantList events;
        const QSet<QString> busy = m_busy.value(r.id);
        for (const LabOrderEvent &event : r.allowedEvents.value_or(QList<LabOrderEvent>()))
            events.append(QVariant::fromValue(OrderCardEvent::of(event, *m_theme, busy.contains(event.event))));
        return events;
    }
    default: return {};
    }
}

QHash<int, QByteArray> LabOrderListModel::roleNames() const
{
    return {
        {OrderIdRole, "orderId"},
        {LabIdRole, "labId"},
        {PatientNameRole, "patientName"},
        {StatusRole, "status"},
        {StageRole, "stage"},
        {StatusLabelRole, "statusLabel"},
        {DepartmentRole, "department"},
        {ServiceTypeRole, "serviceType"},
        {ServiceTypeValueRole, "serviceTypeValue"},
        {TotalRole, "total"},
        {PaidRole, "paid"},
        {BalanceRole, "balance"},
        {CreatedAtRole, "createdAt"},
        {AppointmentDateRole, "appointmentDate"},
        {AppointmentSlotRole, "appointmentSlot"},
        {ItemsRole, "items"},
        {SlaBreachedRole, "slaBreached"},
        {EventCountRole, "eventCount"},
        {RowRole, "row"},
        {CardRole, "card"},
        {CardEventsRole, "cardEvents"},
    };
}

} // namespace velto
