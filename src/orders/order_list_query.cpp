/*
 * Converts the order list's filters between three forms: the typed struct, the kit's FilterValues
 * and the JSON body of a search request. values() is the hub: the badge count, the "Clear filters"
 * test and the request body all go through it, so a filter missing there is missing in all of
 * them. fromLocation() works the other way, from a page location's query to the struct.
 */
#include "order_list_query.h"

#include "order_filter_specs.h"

#include <QLoggingCategory>
#include <QUrlQuery>

#include <nlohmann/json.hpp>

Q_LOGGING_CATEGORY(lcOrderList, "velto.orders.list")

namespace velto {

namespace {

// The shown() overloads are for the log lines and keep absent apart from empty: no list prints
// "null", an empty one "[]".
QString shown(const std::optional<QStringList> &list)
{
    return list ? QLatin1Char('[') + list->join(QStringLiteral(", ")) + QLatin1Char(']') : QStringLiteral("null");
}

QString shown(const std::optional<QString> &text)
{
    return text ? *text : QStringLiteral("null");
}

QString shown(const std::optional<bool> &flag)
{
    return flag ? (*flag ? QStringLiteral("true") : QStringLiteral("false")) : QStringLiteral("null");
}

// An absent filter becomes an invalid QVariant, so false and an empty list remain distinct from
// "not filtered".
template <typename T>
QVariant valueOf(const std::optional<T> &v)
{
    return v ? QVariant(*v) : QVariant();
}

} // namespace

FilterValues OrderListFilters::values() const
{
    FilterValues v(orderFilterSpecs());
    // Removed so that no sort field can reach appliedCount() or anySet(); filterValues() puts one
    // back for requests.
    v.clear(QStringLiteral("sortField"));
    v.set(QStringLiteral("statuses"), valueOf(statuses));
    v.set(QStringLiteral("stages"), valueOf(stages));
    v.set(QStringLiteral("department"), valueOf(department));
    v.set(QStringLiteral("serviceType"), valueOf(serviceType));
    v.set(QStringLiteral("paymentOption"), valueOf(paymentOption));
    v.set(QStringLiteral("archived"), valueOf(archived));
    v.set(QStringLiteral("slaBreached"), valueOf(slaBreached));
    v.set(QStringLiteral("appointment"), valueOf(appointment));
    return v;
}

OrderListFilters OrderListFilters::from(const FilterValues &v)
{
    // Filled by position, so the order must follow the struct's fields. Swapping two neighbours of
    // the same type, such as department and serviceType, would still compile.
    return OrderListFilters{v.list(QStringLiteral("statuses")),      v.list(QStringLiteral("stages")),
                            v.text(QStringLiteral("department")),    v.text(QStringLiteral("serviceType")),
                            v.text(QStringLiteral("paymentOption")), v.flag(QStringLiteral("archived")),
                            v.flag(QStringLiteral("slaBreached")),   v.text(QStringLiteral("appointment"))};
}

FilterValues OrderSheetValues::filterValues() const
{
    FilterValues v = filters.values();
    v.set(QStringLiteral("sortField"), valueOf(sortField));
    v.setSortOrder(sortOrder);
    return v;
}

int OrderListFilters::appliedCount() const
{
    return values().count();
}

bool OrderListFilters::anySet() const
{
    return values().anySet();
}

OrderListFilters OrderListFilters::fromLocation(const QString &location)
{
    const OrderListFilters f = from(FilterValues::fromQuery(orderFilterSpecs(), location));
    const qsizetype mark = location.indexOf(QLatin1Char('?'));
    // For "/orders?stages=A" the mark is 7 and the query "stages=A"; without a "?" it is empty.
    // This second parse feeds the log lines only, the filters being read already.
    const QUrlQuery query(mark < 0 ? QString() : location.mid(mark + 1));
    if (query.hasQueryItem(QStringLiteral("slaBreached")))
        qCInfo(lcOrderList).noquote() << "slaBreached filter: " +
                                             query.queryItemValue(QStringLiteral("slaBreached"), QUrl::FullyDecoded);
    if (query.hasQueryItem(QStringLiteral("appointment"))) {
        const QString text = query.queryItemValue(QStringLiteral("appointment"), QUrl::FullyDecoded).toUpper();
        // A key that is present but left no filter had a value that was not accepted.
        qCInfo(lcOrderList).noquote() << (f.appointment ? "appointment filter: "
                                                        : "Invalid appointment filter value: ") +
                                             text;
    }
    qCInfo(lcOrderList).noquote() << "Parsed URL params - Statuses: " + shown(f.statuses) +
                                         ", Stages: " + shown(f.stages) + ", SLA Breached: " + shown(f.slaBreached) +
                                         ", Appointment: " + shown(f.appointment);
    return f;
}

void OrderListFilters::addTo(Json &body) const
{
    // The filters are named one by one so that the sort pair stays out; body() writes that itself.
    values().writeBody(body,
                       {QStringLiteral("statuses"), QStringLiteral("stages"), QStringLiteral("department"),
                        QStringLiteral("serviceType"), QStringLiteral("paymentOption"), QStringLiteral("archived"),
                        QStringLiteral("slaBreached"), QStringLiteral("appointment")});
}

Json OrderListQuery::body() const
{
    Json body{{"labId", labId.toStdString()}, {"pageNumber", pageNumber}, {"pageSize", pageSize}};
    const FilterValues values = OrderSheetValues{filters, sortField, sortOrder}.filterValues();
    // Only the sort part is written from these values; the filters follow through addTo().
    values.writeBody(body, FilterValues::Part::Sort);
    if (searchQuery && !searchQuery->isEmpty())
        body["queryString"] = searchQuery->toStdString();
    filters.addTo(body);
    return body;
}

} // namespace velto
