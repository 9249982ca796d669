#pragma once

#include "filter_values.h"
#include "list_filter_values.h"

namespace velto {

// A list screen's filters kept as FilterValues over the list's specs: what
// PagedListController asks of them (count, presets, "Clear filters", the sheet's values
// and the body keys, sort included, in spec order).
class ListFilters : public ListFilterValues
{
public:
    explicit ListFilters(const FilterSpecs &specs) : m_values(specs) {}

    const FilterValues &values() const { return m_values; }
    FilterValues &values() { return m_values; }

    int appliedCount() const override { return m_values.count(); }
    bool anySet() const override { return m_values.anySet(); }
    void clear() override { m_values.clearFilters(); }
    void presetFrom(const QString &location) override;
    QVariantMap sheetValues() const override { return m_values.toMap(); }
    void takeSheetValues(const QVariantMap &values) override;
    void addTo(Json &body) const override { m_values.writeBody(body); }

private:
    FilterValues m_values;
};

} // namespace velto
