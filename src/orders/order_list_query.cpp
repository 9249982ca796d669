#include "order_list_query.h"

#include <QLoggingCategory>
#include <QUrlQuery>

#include <nlohmann/json.hpp>

Q_LOGGING_CATEGORY(lcOrderList, "velto.orders.list")

namespace velto {

namespace {

bool filled(const std::optional<QString> &text)
{
    return text && !text->isEmpty();
}

bool filled(const std::optional<QStringList> &list)
{
    return list && !list->isEmpty();
}

Json texts(const QStringList &list)
{
    Json out = Json::array();
    for (const QString &item : list)
        out.push_back(item.toStdString());
    return out;
}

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

template <typename T>
QVariant valueOf(const std::optional<T> &v)
{
    return v ? QVariant(*v) : QVariant();
}

} // namespace

OrderSheetValues OrderSheetValues::fromMap(const QVariantMap &values)
{
    OrderSheetValues v;
    v.filters.archived = flagOf(values, "archived");
    v.filters.slaBreached = flagOf(values, "slaBreached");
    v.filters.statuses = listOf(values, "statuses");
    v.filters.stages = listOf(values, "stages");
    v.filters.department = textOf(values, "department");
    v.filters.serviceType = textOf(values, "serviceType");
    v.filters.paymentOption = textOf(values, "paymentOption");
    v.filters.appointment = textOf(values, "appointment");
    v.sortField = textOf(values, "sortField");
    v.sortOrder = textOf(values, "sortOrder").value_or(QStringLiteral("desc"));
    return v;
}

QVariantMap OrderSheetValues::toMap() const
{
    return {
        {QStringLiteral("archived"), valueOf(filters.archived)},
        {QStringLiteral("slaBreached"), valueOf(filters.slaBreached)},
        {QStringLiteral("statuses"), valueOf(filters.statuses)},
        {QStringLiteral("stages"), valueOf(filters.stages)},
        {QStringLiteral("department"), valueOf(filters.department)},
        {QStringLiteral("serviceType"), valueOf(filters.serviceType)},
        {QStringLiteral("paymentOption"), valueOf(filters.paymentOption)},
        {QStringLiteral("appointment"), valueOf(filters.appointment)},
        {QStringLiteral("sortField"), valueOf(sortField)},
        {QStringLiteral("sortOrder"), sortOrder},
    };
}

int OrderListFilters::appliedCount() const
{
    return int(filled(statuses)) + int(filled(stages)) + int(department.has_value()) +
           int(serviceType.has_value()) + int(paymentOption.has_value()) + int(archived.has_value()) +
           int(slaBreached.has_value()) + int(appointment.has_value());
}

bool OrderListFilters::anySet() const
{
    return statuses || stages || department || serviceType || paymentOption || archived || slaBreached ||
           appointment;
}

OrderListFilters OrderListFilters::fromLocation(const QString &location)
{
    OrderListFilters f;
    const qsizetype mark = location.indexOf(QLatin1Char('?'));
    const QUrlQuery query(mark < 0 ? QString() : location.mid(mark + 1));
    const auto value = [&query](const char *key) {
        return query.queryItemValue(QLatin1String(key), QUrl::FullyDecoded);
    };
    const auto has = [&query](const char *key) { return query.hasQueryItem(QLatin1String(key)); };

    // A single "status" is one code even when it holds commas; "statuses" is a list.
    if (has("status"))
        f.statuses = QStringList{value("status")};
    else if (has("statuses"))
        f.statuses = value("statuses").split(QLatin1Char(','));
    if (has("stage"))
        f.stages = QStringList{value("stage")};
    else if (has("stages"))
        f.stages = value("stages").split(QLatin1Char(','));
    if (has("slaBreached")) {
        const QString text = value("slaBreached");
        f.slaBreached = text.toLower() == QLatin1String("true");
        qCInfo(lcOrderList).noquote() << "slaBreached filter: " + text;
    }
    if (has("appointment")) {
        const QString text = value("appointment").toUpper();
        static const QStringList known{QStringLiteral("UPCOMING"), QStringLiteral("TODAY"),
                                       QStringLiteral("COMPLETED"), QStringLiteral("PENDING")};
        if (known.contains(text)) {
            f.appointment = text;
            qCInfo(lcOrderList).noquote() << "appointment filter: " + text;
        } else {
            qCInfo(lcOrderList).noquote() << "Invalid appointment filter value: " + text;
        }
    }
    qCInfo(lcOrderList).noquote() << "Parsed URL params - Statuses: " + shown(f.statuses) +
                                         ", Stages: " + shown(f.stages) +
                                         ", SLA Breached: " + shown(f.slaBreached) +
                                         ", Appointment: " + shown(f.appointment);
    return f;
}

void OrderListFilters::addTo(Json &body) const
{
    if (filled(statuses))
        body["statuses"] = texts(*statuses);
    if (filled(stages))
        body["currentStages"] = texts(*stages);
    if (filled(department))
        body["department"] = department->toStdString();
    if (filled(serviceType))
        body["serviceType"] = serviceType->toStdString();
    if (filled(paymentOption))
        body["paymentOption"] = paymentOption->toStdString();
    if (archived)
        body["archived"] = *archived;
    if (slaBreached)
        body["slaBreached"] = *slaBreached;
    if (filled(appointment))
        body["appointment"] = appointment->toStdString();
}

QVariantMap OrderListFilterValues::sheetValues() const
{
    return OrderSheetValues{m_query.filters, m_query.sortField, m_query.sortOrder}.toMap();
}

void OrderListFilterValues::takeSheetValues(const QVariantMap &values)
{
    const OrderSheetValues v = OrderSheetValues::fromMap(values);
    m_query.filters = v.filters;
    m_query.sortField = v.sortField;
    m_query.sortOrder = v.sortOrder;
}

Json OrderListQuery::body() const
{
    Json body{{"labId", labId.toStdString()},
              {"pageNumber", pageNumber},
              {"pageSize", pageSize},
              {"sortOn", sortField ? Json(sortField->toStdString()) : Json(nullptr)},
              {"sortOrder", sortOrder.toStdString()}};
    if (filled(searchQuery))
        body["queryString"] = searchQuery->toStdString();
    filters.addTo(body);
    return body;
}

} // namespace velto
