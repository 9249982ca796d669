#include "lab_list_query.h"

#include <nlohmann/json.hpp>

namespace velto {

namespace {

Json textOrNull(const std::optional<QString> &text)
{
    return text ? Json(text->toStdString()) : Json(nullptr);
}

// A sheet value that is missing, undefined, null or empty text is "not set".
std::optional<QString> textOf(const QVariantMap &values, const QString &key)
{
    const QVariant value = values.value(key);
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    const QString text = value.toString();
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

} // namespace

Json LabListQuery::body() const
{
    Json body = Json::object();
    body["pageNumber"] = pageNumber;
    body["pageSize"] = pageSize;
    body["active"] = active ? Json(*active) : Json(nullptr);
    body["name"] = textOrNull(name);
    body["status"] = textOrNull(status);
    body["sortOn"] = textOrNull(sortField);
    body["sortOrder"] = sortOrder.toStdString();
    return body;
}

int LabListFilterValues::appliedCount() const
{
    return (m_query.active ? 1 : 0) + (m_query.status ? 1 : 0);
}

void LabListFilterValues::clear()
{
    m_query.active.reset();
    m_query.status.reset();
    m_query.sortField.reset();
}

QVariantMap LabListFilterValues::sheetValues() const
{
    QVariantMap out;
    out.insert(QStringLiteral("active"), m_query.active ? QVariant(*m_query.active) : QVariant());
    out.insert(QStringLiteral("status"), m_query.status ? QVariant(*m_query.status) : QVariant());
    out.insert(QStringLiteral("sortField"), m_query.sortField ? QVariant(*m_query.sortField) : QVariant());
    out.insert(QStringLiteral("sortOrder"), m_query.sortOrder);
    return out;
}

void LabListFilterValues::takeSheetValues(const QVariantMap &values)
{
    const QVariant active = values.value(QStringLiteral("active"));
    m_query.active = active.isValid() && !active.isNull() && active.typeId() == QMetaType::Bool
                         ? std::optional<bool>(active.toBool())
                         : std::nullopt;
    m_query.status = textOf(values, QStringLiteral("status"));
    m_query.sortField = textOf(values, QStringLiteral("sortField"));
    m_query.sortOrder = textOf(values, QStringLiteral("sortOrder")).value_or(QStringLiteral("asc"));
}

void LabListFilterValues::addTo(Json &body) const
{
    const Json full = m_query.body();
    for (const char *key : {"active", "status", "sortOn", "sortOrder"})
        body[key] = full[key];
}

} // namespace velto
