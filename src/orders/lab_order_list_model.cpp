/*
 * Loads the order search page by page and answers each row's roles for the views. The screen's
 * controller sets the query, fetchPage sends it with the page number it is given, readRows turns
 * the response into items, and roleOf reads them out. The card roles are worked out when read,
 * from the item, the card style and the busy codes, so a change of style needs only a notice to
 * the views and no new load.
 */
#include "lab_order_list_model.h"
#include "clock.h"

#include "log_masking.h"
#include "order/lab_order_api.h"
#include "order/lab_order_item.h"
#include "order_access.h"
#include "order_card_row.h"
#include "theme_data.h"
#include "uiconfig_resolver.h"

#include <QLoggingCategory>

#include <nlohmann/json.hpp>

Q_DECLARE_LOGGING_CATEGORY(lcOrderList)
// The search requests (a patient's name or phone typed in the search): off unless switched on.
Q_LOGGING_CATEGORY(lcOrdersBody, "velto.orders.body", QtInfoMsg)

namespace velto {

// A new role needs three places: the enum, a name here for QML and a case in roleOf. The light
// theme is set from the start because roleOf dereferences m_theme, perhaps before setCardStyle is
// called; the resolver may stay null.
LabOrderListModel::LabOrderListModel(QObject *parent)
    : PagedRows(
          {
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
          },
          {CardEventsRole}, &readRows, parent),
      m_theme(std::make_unique<ThemeData>(buildLightTheme()))
{
    setCapability(QString::fromLatin1(orders::viewCapability));
}

// Defaulted here and not in the header, where ThemeData and UIConfigResolver are only declared:
// unique_ptr needs the complete types to delete them.
LabOrderListModel::~LabOrderListModel() = default;

QFuture<ApiResponse<SearchResponse>> LabOrderListModel::fetchPage(qint64 pageNumber)
{
    // Works on a copy, so the page number of one request does not leak into the query the screen
    // set.
    OrderListQuery query = m_query;
    query.pageNumber = pageNumber;
    const Json body = query.body();
    qCInfo(lcOrderList).noquote() << QStringLiteral("Fetching orders: page %1").arg(pageNumber);
    if (lcOrdersBody().isDebugEnabled())
        qCDebug(lcOrdersBody).noquote() << "Fetching orders with request: " + maskedJson(body);
    return LabOrderApi().getLabOrders(body);
}

QList<LabOrderListItem> LabOrderListModel::readRows(const SearchResponse &page)
{
    return page.rowsAs<LabOrderListItem>();
}

QString LabOrderListModel::thrownErrorMessage(const QString &error) const
{
    return QStringLiteral("Error loading orders: ") + error;
}

bool LabOrderListModel::patch(const LabOrderItem &order)
{
    const int row = rowOf(order.id);
    if (row < 0)
        return false;
    // The new row is built from the old one and the order, then swapped in whole.
    replace(row, at(row).patchedWith(order));
    return true;
}

void LabOrderListModel::setCardStyle(std::optional<UIConfigResolver> resolver, const ThemeData &theme)
{
    m_resolver = resolver ? std::make_unique<UIConfigResolver>(std::move(*resolver)) : nullptr;
    *m_theme = theme;
    // Comes last, since views may read the roles again at once and must find the new resolver and
    // theme. The other roles use neither.
    allRowsChanged({CardRole, CardEventsRole});
}

QVariant LabOrderListModel::roleOf(const LabOrderListItem &r, int role) const
{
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
    // A missing date gives an invalid QVariant, which QML sees as undefined, not as an empty date.
    case AppointmentDateRole: return r.appointmentDate ? QVariant(*r.appointmentDate) : QVariant();
    case AppointmentSlotRole: return r.appointmentSlot ? QVariant(*r.appointmentSlot) : QVariant();
    case ItemsRole: return QVariant(QStringList(r.items));
    case SlaBreachedRole: return r.slaBreached.value_or(false);
    case EventCountRole: return r.allowedEvents ? int(r.allowedEvents->size()) : 0;
    case RowRole: return r.toVariantMap();
    // Worked out anew on each read with the current time, so two reads of an unchanged row may
    // differ.
    case CardRole: return QVariant::fromValue(OrderCardRow::of(r, m_resolver.get(), *m_theme, Clock::now()));
    case CardEventsRole: {
        QVariantList events;
        // Read once per row, before the loop; each event then only checks whether its own code is
        // in the set.
        const QSet<QString> busy = busyCodes(r.id);
        for (const LabOrderEvent &event : r.allowedEvents.value_or(QList<LabOrderEvent>()))
            events.append(QVariant::fromValue(OrderCardEvent::of(event, *m_theme, busy.contains(event.event))));
        return events;
    }
    default: return {};
    }
}

} // namespace velto
