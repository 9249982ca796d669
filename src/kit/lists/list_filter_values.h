#pragma once

#include "json_fwd.h"

#include <QString>
#include <QVariantMap>

namespace velto {

// What a list screen needs of its filters, whoever keeps them: the badge count, whether
// "Clear filters" shows, the presets of the location's query, the values the filter
// sheet opens with and hands back, and the keys they add to a search body.
class ListFilterValues
{
public:
    virtual ~ListFilterValues() = default;

    // How many filters are set (the filter button's badge).
    virtual int appliedCount() const = 0;
    // Whether any filter is set at all ("Clear filters" shows).
    virtual bool anySet() const = 0;
    // "Clear filters": every filter unset; a sort, where there is one, stays.
    virtual void clear() = 0;
    // The presets of the screen's location (its path with the query).
    virtual void presetFrom(const QString &location) = 0;
    // The values the filter sheet is opened with, and the ones it hands back.
    virtual QVariantMap sheetValues() const = 0;
    virtual void takeSheetValues(const QVariantMap &values) = 0;
    // Adds the set filters' keys to a search request body.
    virtual void addTo(Json &body) const = 0;
};

} // namespace velto
