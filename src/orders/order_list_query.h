#pragma once

#include "filter_values.h"
#include "json_fwd.h"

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

// The eight filters and the sort pair of a request.
struct OrderSheetValues
{
    OrderListFilters filters;
    std::optional<QString> sortField;
    QString sortOrder = QStringLiteral("desc");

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

} // namespace velto
