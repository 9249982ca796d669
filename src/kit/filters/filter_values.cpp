/*
 * Holds a list's filter values in a hash by spec key, where a missing entry means not filtered,
 * with the sort order kept beside it. Values come in from a location's query, from a map or from
 * single choices, and set() brings them to the type their spec's kind calls for. They go out as a
 * map for QML or as JSON for a request body. The spec table is held by pointer and drives nearly
 * every step; without one, the loops over specs do nothing.
 */
#include "filter_values.h"

#include <QUrlQuery>

#include <nlohmann/json.hpp>

namespace velto {

namespace {

using Kind = FilterSpec::Kind;

Json texts(const QStringList &list)
{
    Json out = Json::array();
    for (const QString &item : list)
        out.push_back(item.toStdString());
    return out;
}

} // namespace

// Keeps the address of specs, so the table must outlive this object and its copies. The sort field
// is inserted only when the spec names a default, which leaves it absent otherwise.
FilterValues::FilterValues(const FilterSpecs &specs) : m_specs(&specs)
{
    if (const FilterSpec *sort = specs.sort()) {
        if (!sort->defaultField.isEmpty())
            m_values.insert(sort->key, sort->defaultField);
        m_sortOrder = sort->defaultOrder;
    }
}

FilterValues FilterValues::fromQuery(const FilterSpecs &specs, const QString &location)
{
    FilterValues v(specs);
    // For "/labs/1/orders?status=X" the mark is at 14 and the query is "status=X";
    // "/labs/1/orders" gives an empty query.
    const qsizetype mark = location.indexOf(QLatin1Char('?'));
    // A path without a query has none; text without a path is the query alone.
    const QUrlQuery query(mark >= 0                               ? location.mid(mark + 1)
                          : location.startsWith(QLatin1Char('/')) ? QString()
                                                                  : location);
    for (const FilterSpec &spec : specs.all()) {
        for (const FilterSpec::QueryKey &key : spec.queryKeys) {
            if (!query.hasQueryItem(key.name))
                continue;
            QString text = query.queryItemValue(key.name, QUrl::FullyDecoded);
            // Runs before the accepted check, so with queryUpperCase the entries of queryAccepted
            // must be in upper case to match.
            if (spec.queryUpperCase)
                text = text.toUpper();
            // The whole text is compared before any split, so "A,B" passes only if "A,B" itself is
            // listed.
            if (!spec.queryAccepted.isEmpty() && !spec.queryAccepted.contains(text))
                break; // the first present key decides, even when it is refused
            switch (spec.kind) {
            case Kind::Multiple:
                v.m_values.insert(spec.key, key.split ? text.split(QLatin1Char(',')) : QStringList{text});
                break;
            case Kind::Flag:
                // With queryAnyTextIsFalse, "True" reads as true and "yes" as false. Without it,
                // both leave the flag absent, since only the exact lower-case words count.
                if (spec.queryAnyTextIsFalse)
                    v.m_values.insert(spec.key, text.toLower() == QLatin1String("true"));
                else if (text == QLatin1String("true") || text == QLatin1String("false"))
                    v.m_values.insert(spec.key, text == QLatin1String("true"));
                break;
            case Kind::Single:
            case Kind::Sort: v.m_values.insert(spec.key, text); break;
            }
            // Leaves the loop over query keys, so later keys of the same spec can't overwrite the
            // value just read.
            break;
        }
    }
    return v;
}

FilterValues FilterValues::fromMap(const FilterSpecs &specs, const QVariantMap &values)
{
    FilterValues v(specs);
    // Removes the default sort field the constructor put in, so a map without a sort field yields
    // none; the order alone falls back to its default.
    v.m_values.clear();
    for (const FilterSpec &spec : specs.all()) {
        v.set(spec.key, values.value(spec.key));
        if (spec.kind == Kind::Sort) {
            const QVariant order = values.value(spec.orderKey);
            v.m_sortOrder = order.isValid() && !order.isNull() ? order.toString() : spec.defaultOrder;
        }
    }
    v.dropEmptyLists();
    return v;
}

QVariantMap FilterValues::toMap() const
{
    QVariantMap out;
    if (!m_specs)
        return out;
    for (const FilterSpec &spec : m_specs->all()) {
        // An absent value is inserted as an invalid QVariant, so the key is still in the map, and
        // fromMap() reads it back as absent.
        out.insert(spec.key, m_values.value(spec.key));
        if (spec.kind == Kind::Sort)
            out.insert(spec.orderKey, m_sortOrder);
    }
    return out;
}

// Accepts a key or a short name but stores under the spec's key. An unknown key never adds a
// value. An empty list is stored as present until dropEmptyLists() removes it.
void FilterValues::set(const QString &key, const QVariant &value)
{
    const FilterSpec *spec = m_specs ? m_specs->find(key) : nullptr;
    if (!spec || !value.isValid() || value.isNull()) {
        m_values.remove(spec ? spec->key : key);
        return;
    }
    switch (spec->kind) {
    case Kind::Multiple: m_values.insert(spec->key, value.toStringList()); break;
    case Kind::Flag: m_values.insert(spec->key, value.toBool()); break;
    case Kind::Single:
    case Kind::Sort: m_values.insert(spec->key, value.toString()); break;
    }
}

void FilterValues::choose(const QString &key, const QVariant &value)
{
    const FilterSpec *spec = m_specs ? m_specs->find(key) : nullptr;
    // The comparison is on text, so with allValue "all", choosing "all" clears the filter and
    // "open" is passed on to set().
    if (spec && value.isValid() && !value.isNull() && value.toString() == spec->allValue)
        clear(spec->key);
    else
        set(key, value);
}

QVariantList FilterValues::choiceChips(const QString &key) const
{
    QVariantList out;
    const FilterSpec *spec = m_specs ? m_specs->find(key) : nullptr;
    if (!spec)
        return out;
    const std::optional<QString> chosen = text(spec->key);
    for (const FilterChoice &choice : spec->choices) {
        // With nothing chosen, the choice equal to allValue is marked. A stored value that matches
        // no choice leaves the whole strip unselected.
        const bool selected = chosen ? choice.value == *chosen : choice.value == spec->allValue;
        out.append(QVariantMap{{QStringLiteral("label"), choice.label},
                               {QStringLiteral("value"), choice.value},
                               {QStringLiteral("selected"), selected}});
    }
    return out;
}

// Looks the key up as given, as list() and flag() do, so a short name that differs from the spec's
// key finds nothing here although set() accepts it.
std::optional<QString> FilterValues::text(const QString &key) const
{
    const auto it = m_values.constFind(key);
    return it == m_values.cend() ? std::nullopt : std::optional<QString>(it->toString());
}

std::optional<QStringList> FilterValues::list(const QString &key) const
{
    const auto it = m_values.constFind(key);
    return it == m_values.cend() ? std::nullopt : std::optional<QStringList>(it->toStringList());
}

std::optional<bool> FilterValues::flag(const QString &key) const
{
    const auto it = m_values.constFind(key);
    return it == m_values.cend() ? std::nullopt : std::optional<bool>(it->toBool());
}

std::optional<QString> FilterValues::sortField() const
{
    const FilterSpec *sort = m_specs ? m_specs->sort() : nullptr;
    return sort ? text(sort->key) : std::nullopt;
}

int FilterValues::count() const
{
    int n = 0;
    if (!m_specs)
        return n;
    for (const FilterSpec &spec : m_specs->all()) {
        if (!spec.counts || !isSet(spec.key))
            continue;
        // A multiple filter adds one however many codes it holds: three statuses and a set flag
        // make 2, and a present but empty list adds nothing.
        if (spec.kind != Kind::Multiple || !m_values.value(spec.key).toStringList().isEmpty())
            ++n;
    }
    return n;
}

bool FilterValues::anySet() const
{
    if (!m_specs)
        return false;
    for (const FilterSpec &spec : m_specs->all()) {
        if (spec.isFilter() && isSet(spec.key))
            return true;
    }
    return false;
}

void FilterValues::clearFilters()
{
    if (!m_specs)
        return;
    for (const FilterSpec &spec : m_specs->all()) {
        if (spec.isFilter())
            m_values.remove(spec.key);
    }
}

// An empty list and a missing one compare as different in operator==, so emptied lists are removed
// here to make both forms of "not filtered" equal.
void FilterValues::dropEmptyLists()
{
    if (!m_specs)
        return;
    for (const FilterSpec &spec : m_specs->all()) {
        if (spec.kind == Kind::Multiple && isSet(spec.key) && m_values.value(spec.key).toStringList().isEmpty())
            m_values.remove(spec.key);
    }
}

void FilterValues::writeSpec(Json &body, const FilterSpec &spec) const
{
    if (spec.wire.isEmpty())
        return;
    const std::string wire = spec.wire.toStdString();
    const QVariant v = m_values.value(spec.key);
    if (spec.kind == Kind::Sort) {
        body[wire] = v.isValid() ? Json(v.toString().toStdString()) : Json(nullptr);
        body[spec.orderWire.toStdString()] = m_sortOrder.toStdString();
        return;
    }
    // Starts as JSON null, which stands for "nothing to send" until a value replaces it. A flag
    // that is false becomes JSON false, not null, and so is still written.
    Json out;
    if (v.isValid()) {
        switch (spec.kind) {
        case Kind::Multiple:
            if (!v.toStringList().isEmpty())
                out = texts(v.toStringList());
            break;
        case Kind::Flag: out = v.toBool(); break;
        default:
            if (!v.toString().isEmpty())
                out = spec.wireAsList ? texts({v.toString()}) : Json(v.toString().toStdString());
            break;
        }
    }
    // With Absent::Null an empty text is sent as null; with Absent::Omitted body is left
    // untouched, so a value already under that name stays.
    if (!out.is_null())
        body[wire] = std::move(out);
    else if (spec.absent == FilterSpec::Absent::Null)
        body[wire] = nullptr;
}

void FilterValues::writeBody(Json &body, Part part) const
{
    if (!m_specs)
        return;
    for (const FilterSpec &spec : m_specs->all()) {
        // For Part::Sort both sides must be true, which picks the sort spec; for Part::Filters
        // both must be false, which picks the others.
        if (part == Part::All || (part == Part::Sort) == (spec.kind == Kind::Sort))
            writeSpec(body, spec);
    }
}

void FilterValues::writeBody(Json &body, const QStringList &keys) const
{
    if (!m_specs)
        return;
    // Writes in the order of keys, which may be short names; those that match no spec are skipped.
    for (const QString &key : keys) {
        if (const FilterSpec *spec = m_specs->find(key))
            writeSpec(body, *spec);
    }
}

bool FilterValues::operator==(const FilterValues &other) const
{
    // The spec tables are not compared. Lists compare in order, so the codes A, B and B, A count
    // as different.
    return m_sortOrder == other.m_sortOrder && m_values == other.m_values;
}

} // namespace velto
