#pragma once

#include "filter_values.h"
#include "json_fwd.h"
#include "list_filter_values.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace velto {

// The eight filters of the order list. An absent value is "not filtered".
struct OrderListFilters
{
    std::optional<QStringList> statuses; // sent as "statuses"
    std::optional<QStringList> stages;   // sent as "currentStages"
    std::optional<QString> department;
    std::optional<QString> serviceType;
    std::optional<QString> paymentOption;
    std::optional<bool> archived;
    std::optional<bool> slaBreached;
    std::optional<QString> appointment; // UPCOMING, TODAY, COMPLETED or PENDING

    bool operator==(const OrderListFilters &) const = default;

    // The badge count: lists count when not empty, the rest when set.
    int appliedCount() const;
    // Whether "Clear filters" shows: any filter set, a list counting when present.
    bool anySet() const;
    // The set filters' keys of the search body (texts and lists only when not empty).
    void addTo(Json &body) const;

    // The presets of an order list location's query ("status", "statuses", "stage",
    // "stages", "slaBreached", "appointment"); other keys are ignored. Writes the
    // console lines of what it read.
    static OrderListFilters fromLocation(const QString &location);

    // As the kit's values of the order filters (orderFilterSpecs), without a sort field.
    FilterValues values() const;
    static OrderListFilters from(const FilterValues &values);
};

// The ten values that the filter sheet is opened with and hands back: the eight filters
// and the sort pair.
struct OrderSheetValues
{
    OrderListFilters filters;
    std::optional<QString> sortField;
    QString sortOrder = QStringLiteral("desc");

    // As QML passes them, keyed archived, slaBreached, statuses, stages, department,
    // serviceType, paymentOption, appointment, sortField, sortOrder: absent values are
    // missing, undefined or null, and an emptied list reads as absent.
    static OrderSheetValues fromMap(const QVariantMap &values);
    // Absent values as undefined.
    QVariantMap toMap() const;
    // As the kit's values of the order filters and sort.
    FilterValues filterValues() const;
};

// One request of the order search, built afresh from the list's state.
struct OrderListQuery
{
    QString labId;
    int pageSize = 10; // the screens ask ten at a time
    qint64 pageNumber = 1;
    std::optional<QString> searchQuery;
    OrderListFilters filters;
    std::optional<QString> sortField = QStringLiteral("dateCreated"); // "sortOn"; null after a reset sheet
    QString sortOrder = QStringLiteral("desc");

    // labId, pageNumber, pageSize, sortOn, sortOrder always; the rest only when set
    // (texts and lists also only when not empty).
    Json body() const;
};

// The order list's filters as a list screen sees them: the eight filters of a query, and
// the sort pair that the sheet edits with them ("Clear filters" keeps the sort).
class OrderListFilterValues : public ListFilterValues
{
public:
    explicit OrderListFilterValues(OrderListQuery &query) : m_query(query) {}

    int appliedCount() const override { return m_query.filters.appliedCount(); }
    bool anySet() const override { return m_query.filters.anySet(); }
    void clear() override { m_query.filters = OrderListFilters(); }
    void presetFrom(const QString &location) override { m_query.filters = OrderListFilters::fromLocation(location); }
    QVariantMap sheetValues() const override;
    void takeSheetValues(const QVariantMap &values) override;
    void addTo(Json &body) const override { m_query.filters.addTo(body); }

private:
    OrderListQuery &m_query;
};

} // namespace velto
