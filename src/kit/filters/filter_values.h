#pragma once

#include "filter_spec.h"
#include "json_fwd.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

namespace velto {

// The values of a list's filters and sort, as FilterSpecs describe them: a single choice
// as text, a multiple one as a list of codes, a flag as a boolean; the sort as its field
// and order. An absent value is "not filtered". The specs must outlive the values (they
// are a feature's static table).
class FilterValues
{
public:
    // What writeBody writes and what a key list names.
    enum class Part { All, Filters, Sort };

    // No filters at all.
    FilterValues() = default;
    // Every filter absent; the sort at its spec's first field and order.
    explicit FilterValues(const FilterSpecs &specs);

    // The presets of a location's query ("/labs/1/orders?status=X" or just "status=X"):
    // the filters whose query keys are present, the rest as a fresh list holds them.
    static FilterValues fromQuery(const FilterSpecs &specs, const QString &location);
    // As a sheet or QML hands them over: missing, undefined or null values are absent,
    // an emptied list is absent, a missing sort order is the sort filter's first choice.
    static FilterValues fromMap(const FilterSpecs &specs, const QVariantMap &values);
    // Every filter's key and the sort's two; absent values as undefined.
    QVariantMap toMap() const;

    const FilterSpecs *specs() const { return m_specs; }

    // The value of a filter or of the sort's field; invalid when absent.
    QVariant value(const QString &key) const { return m_values.value(key); }
    bool isSet(const QString &key) const { return m_values.contains(key); }
    // Sets (an invalid or null value clears) a filter or the sort's field.
    void set(const QString &key, const QVariant &value);
    void clear(const QString &key) { m_values.remove(key); }

    std::optional<QString> text(const QString &key) const;
    std::optional<QStringList> list(const QString &key) const;
    std::optional<bool> flag(const QString &key) const;

    // A choice tapped on a strip of a filter's choices: the filter's allValue (or an
    // invalid value) unsets it, any other value sets it.
    void choose(const QString &key, const QVariant &value);
    // The choices of a filter as a strip of chips shows them: [{label, value, selected}],
    // its allValue selected while it is not set.
    QVariantList choiceChips(const QString &key) const;

    std::optional<QString> sortField() const;
    QString sortOrder() const { return m_sortOrder; }
    void setSortOrder(const QString &order) { m_sortOrder = order; }

    // The badge: the counted filters that are set, a list only when it holds a code.
    int count() const;
    // Whether any filter is set, a list counting when present ("Clear filters" shows).
    bool anySet() const;
    // Every filter absent; the sort stays.
    void clearFilters();
    // Lists without codes become absent.
    void dropEmptyLists();

    // Writes the named keys (or the part's, in spec order) under their wire names: a value
    // that is absent, an empty text or an empty list is left out or sent as null by its
    // spec; the sort sends its field (null when absent) and its order.
    void writeBody(Json &body, Part part = Part::All) const;
    void writeBody(Json &body, const QStringList &keys) const;

    bool operator==(const FilterValues &other) const;
    bool operator!=(const FilterValues &other) const { return !(*this == other); }

private:
    void writeSpec(Json &body, const FilterSpec &spec) const;

    const FilterSpecs *m_specs = nullptr;
    QHash<QString, QVariant> m_values;
    QString m_sortOrder;
};

} // namespace velto
