/*
 * Holds the working state of a filter sheet: the specs say which filters exist, m_inputs is what
 * the sheet was given and m_temp is what the user edits. The first setValues() fills both;
 * choosing, removing a chip and resetting change only m_temp and emit changed(), and the maps for
 * the view are computed afresh from m_temp, the specs and the option sets when they are read.
 * Edits leave the sheet when apply() emits them. Options arrive asynchronously after start(), so
 * setOptionFetch() has to come before it.
 */
#include "filter_sheet_controller.h"

#include "future_helper.h"
#include "icon_helper.h"
#include "option.h"
#include "shared_records.h"
#include "theme.h"

#include <QLoggingCategory>

#include <algorithm>

Q_LOGGING_CATEGORY(lcFilters, "velto.filters")

namespace velto {

namespace {

using Kind = FilterSpec::Kind;

// A flag choice: "true" and "false"; anything else ("all") is absent.
QVariant flagOf(const QString &value)
{
    if (value == QLatin1String("true"))
        return true;
    if (value == QLatin1String("false"))
        return false;
    // An invalid QVariant stands for absent. Two of them compare equal, which is how choicesOf()
    // marks the "all" choice of a flag that is not set.
    return {};
}

// Both lists are copies, so sorting them leaves the callers' order alone. Repeats count: A, B
// equals B, A, but A, A does not equal A, B.
bool sameCodes(QStringList a, QStringList b)
{
    if (a.size() != b.size())
        return false;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
}

// A spec names its colour by a pointer to a SemanticColors member, so each call reads it from the
// present theme; a null pointer gives the fallback.
QColor semantic(QColor SemanticColors::*member, const QColor &fallback)
{
    return member ? Theme::instance()->colors().*member : fallback;
}

QString kindName(Kind kind)
{
    switch (kind) {
    case Kind::Single: return QStringLiteral("single");
    case Kind::Multiple: return QStringLiteral("multiple");
    case Kind::Flag: return QStringLiteral("flag");
    case Kind::Sort: return QStringLiteral("sort");
    }
    return {};
}

QString layoutName(FilterSpec::Layout layout)
{
    switch (layout) {
    case FilterSpec::Layout::Chips: return QStringLiteral("chips");
    case FilterSpec::Layout::Tiles: return QStringLiteral("tiles");
    case FilterSpec::Layout::Rows: return QStringLiteral("rows");
    }
    return {};
}

QVariantMap chip(const QString &key, const QString &value, const QString &text, const QColor &colour)
{
    return {{QStringLiteral("key"), key},
            {QStringLiteral("value"), value},
            {QStringLiteral("text"), text},
            {QStringLiteral("color"), colour}};
}

} // namespace

FilterSheetController::FilterSheetController(const FilterSpecs &specs, QObject *parent)
    : QObject(parent), m_specs(specs), m_inputs(specs), m_temp(specs)
{
    // Tiles and chips fall back to the theme's semantic colours.
    connect(Theme::instance(), &Theme::themeChanged, this, &FilterSheetController::changed);
}

void FilterSheetController::setOptionFetch(OptionFetch fetch)
{
    m_fetch = std::move(fetch);
    // Loading counts as begun once a fetch is set, before start() runs it; an empty function
    // leaves the flag down.
    m_isLoadingOptions = bool(m_fetch);
}

void FilterSheetController::setOptionSets(const QList<OptionCollection> &sets)
{
    // The new sets replace the old ones as a whole: a set that is not in the list is gone
    // afterwards.
    m_optionSets.clear();
    for (const OptionCollection &set : sets) {
        if (!m_optionSets.contains(set.name)) // the first set of a name counts
            m_optionSets.insert(set.name, set.options);
    }
    emit changed();
}

QList<Option> FilterSheetController::options(const QString &setName) const
{
    return m_optionSets.value(setName);
}

void FilterSheetController::setValues(const QVariantMap &values)
{
    m_valuesMap = values;
    m_inputs = FilterValues::fromMap(m_specs, values);
    // Only the first call fills the edited values. A later one moves the baseline that
    // hasChanges() compares with and leaves the user's edits as they are.
    if (!m_initialised) {
        m_temp = m_inputs;
        m_initialised = true;
    }
    emit valuesChanged();
    emit changed();
}

void FilterSheetController::start()
{
    if (m_started)
        return;
    m_started = true;
    if (m_fetch)
        fetchOptions();
}

void FilterSheetController::fetchOptions()
{
    m_isLoadingOptions = true;
    emit changed();
    // The answer is dropped once the sheet has closed.
    continueWith(
        m_fetch(), this,
        [this](const QList<OptionCollection> &sets) {
            // An empty answer keeps the sets that are already there.
            if (!sets.isEmpty())
                setOptionSets(sets);
            m_isLoadingOptions = false;
            emit changed();
        },
        [this](const std::exception &error) {
            // A failed fetch is logged and ends the loading state; the option sets stay as they
            // were.
            qCWarning(lcFilters).noquote()
                << QStringLiteral("Error fetching options: ") + QString::fromUtf8(error.what());
            m_isLoadingOptions = false;
            emit changed();
        });
}

QList<FilterChoice> FilterSheetController::offered(const FilterSpec &spec) const
{
    // A spec that names an option set ignores its own choices, and offers none until that set has
    // arrived.
    if (spec.optionSet.isEmpty())
        return spec.choices;
    QList<FilterChoice> out;
    for (const Option &o : m_optionSets.value(spec.optionSet))
        out.append({o.label, o.value});
    return out;
}

// A code that is not among the offered choices is returned as it is, so a chip shows the bare code
// while its options are still loading.
QString FilterSheetController::labelOf(const FilterSpec &spec, const QString &code) const
{
    for (const FilterChoice &c : offered(spec)) {
        if (c.value == code)
            return c.chipText.isEmpty() ? c.label : c.chipText;
    }
    return code;
}

QVariantList FilterSheetController::choicesOf(const FilterSpec &spec) const
{
    // The tint falls back in steps: choiceTint, then tint, then the theme's primary colour. A
    // valid colour listed for the value itself goes before all three.
    const QColor tint = semantic(spec.choiceTint, semantic(spec.tint, Theme::instance()->colors().primary));
    const QVariant current = m_temp.value(spec.key);
    QVariantList out;
    for (const FilterChoice &c : offered(spec)) {
        bool selected = false;
        switch (spec.kind) {
        case Kind::Flag: selected = flagOf(c.value) == current; break;
        case Kind::Multiple: selected = current.toStringList().contains(c.value); break;
        // The choice for all is selected by absence, since choose() stores nothing for it. With
        // allValue "all" and no current value only "all" is selected; with "A" stored only "A" is.
        case Kind::Single:
            selected = c.value == spec.allValue ? !current.isValid()
                                                : current.isValid() && current.toString() == c.value;
            break;
        case Kind::Sort: selected = current.isValid() && current.toString() == c.value; break;
        }
        // Colour and icon fall back separately, so a look that gives only a colour still gets the
        // spec's fallback icon.
        const FilterLook *look = spec.lookOf(c.value);
        const bool listed = look != nullptr;
        const QColor colour = listed && look->colour.isValid() ? look->colour : tint;
        const QString icon = listed && !look->icon.isEmpty() ? look->icon : spec.fallbackIcon;
        out.append(QVariantMap{{QStringLiteral("label"), c.label},
                               {QStringLiteral("value"), c.value},
                               {QStringLiteral("selected"), selected},
                               {QStringLiteral("color"), colour},
                               {QStringLiteral("icon"), QVariant::fromValue(IconHelper::getLucideIcon(icon))}});
    }
    return out;
}

// An unknown key gives an empty map. The tab is passed as its index among the specs' tabs, or -1
// when it is not one of them.
QVariantMap FilterSheetController::section(const QString &key) const
{
    const FilterSpec *spec = m_specs.find(key);
    if (!spec)
        return {};
    const QColor tint = semantic(spec->tint, Theme::instance()->colors().primary);
    return {{QStringLiteral("key"), spec->key},
            {QStringLiteral("name"), spec->shortName()},
            {QStringLiteral("kind"), kindName(spec->kind)},
            {QStringLiteral("layout"), layoutName(spec->layout)},
            {QStringLiteral("tab"), m_specs.tabs().indexOf(spec->tab)},
            {QStringLiteral("title"), spec->label},
            {QStringLiteral("icon"), QVariant::fromValue(IconHelper::getLucideIcon(spec->icon))},
            {QStringLiteral("hint"), spec->hint},
            {QStringLiteral("tint"), tint},
            {QStringLiteral("highlight"), spec->highlightInTint ? tint : QColor(Qt::transparent)},
            {QStringLiteral("checkMark"), spec->checkMark},
            {QStringLiteral("choices"), choicesOf(*spec)}};
}

QVariantList FilterSheetController::tabIcons() const
{
    QVariantList out;
    // A tab without an icon keeps its place as an invalid variant, so that the icons after it keep
    // their index.
    for (const QString &name : m_specs.tabIcons())
        out.append(name.isEmpty() ? QVariant() : QVariant::fromValue(IconHelper::getLucideIcon(name)));
    return out;
}

QVariantList FilterSheetController::choices(const QString &key) const
{
    const FilterSpec *spec = m_specs.find(key);
    return spec ? choicesOf(*spec) : QVariantList();
}

QVariantList FilterSheetController::sections() const
{
    QVariantList out;
    for (const FilterSpec &spec : m_specs.all())
        out.append(section(spec.key));
    return out;
}

QString FilterSheetController::sortSummary() const
{
    const FilterSpec *sort = m_specs.sort();
    if (!sort)
        return {};
    // A field that is no choice reads as the first one.
    QString label = sort->choices.isEmpty() ? QString() : sort->choices.constFirst().label;
    const std::optional<QString> field = m_temp.text(sort->key);
    for (const FilterChoice &c : sort->choices) {
        if (field && *field == c.value)
            label = c.label;
    }
    // With a field whose choice is labelled Name and the order "desc" this reads "Sorting by Name
    // (DESC)".
    return QStringLiteral("Sorting by ") + label + QStringLiteral(" (") + m_temp.sortOrder().toUpper() +
           QLatin1Char(')');
}

bool FilterSheetController::hasChanges() const
{
    for (const FilterSpec &spec : m_specs.all()) {
        if (!spec.comparedForChanges)
            continue;
        // Such a filter counts as changed whenever it was absent from the given values, even if
        // the user has touched nothing.
        if (spec.changedWhenOpenedAbsent && !m_inputs.isSet(spec.key))
            return true;
        const QVariant now = m_temp.value(spec.key);
        const QVariant was = m_inputs.value(spec.key);
        if (spec.kind == Kind::Multiple) {
            // Absent counts as no codes; the same codes in another order are no change.
            if (!sameCodes(now.toStringList(), was.toStringList()))
                return true;
        } else if (now != was) {
            return true;
        }
        // The order is held beside the sort field, so going from ascending to descending on the
        // same field needs a test of its own.
        if (spec.kind == Kind::Sort && m_temp.sortOrder() != m_inputs.sortOrder())
            return true;
    }
    return false;
}

QVariantList FilterSheetController::chips() const
{
    QVariantList out;
    for (const FilterSpec &spec : m_specs.all()) {
        if (!spec.chip || !m_temp.isSet(spec.key))
            continue;
        const QVariant v = m_temp.value(spec.key);
        // Each kind is brought to a list of codes so that one loop serves them all. A multiple
        // filter with two codes gives two chips; a flag set to false gives the single code
        // "false", by which its look and label are found.
        const QStringList codes = spec.kind == Kind::Multiple ? v.toStringList()
                                  : spec.kind == Kind::Flag
                                      ? QStringList{v.toBool() ? QStringLiteral("true") : QStringLiteral("false")}
                                      : QStringList{v.toString()};
        for (const QString &code : codes) {
            const FilterLook *look = spec.lookOf(code);
            const QColor colour = look && look->colour.isValid() ? look->colour
                                                                 : semantic(spec.chipTint, unlistedFilterColour());
            // A flag's chip is told by its choice only, so removing it needs no value.
            out.append(chip(spec.shortName(), spec.kind == Kind::Flag ? QString() : code,
                            spec.chipPrefix + labelOf(spec, code), colour));
        }
    }
    return out;
}

void FilterSheetController::choose(const QString &key, const QString &value)
{
    const FilterSpec *spec = m_specs.find(key);
    if (!spec)
        return;
    const QVariant current = m_temp.value(spec->key);
    switch (spec->kind) {
    case Kind::Multiple: {
        QStringList codes = current.toStringList();
        // removeOne() reports whether the code was there, which makes a tap a toggle: from A, B a
        // tap on B leaves A, and a tap on C gives A, B, C.
        if (!codes.removeOne(value))
            codes.append(value);
        m_temp.set(spec->key, codes);
        break;
    }
    case Kind::Flag:
    case Kind::Single: {
        // The value for all, and a flag value other than "true" or "false", become an invalid
        // QVariant and so mean no filter.
        const QVariant chosen = spec->kind == Kind::Flag  ? flagOf(value)
                                : value == spec->allValue ? QVariant()
                                                          : QVariant(value);
        // With tapClears a tap on the value already chosen takes it back; otherwise the same value
        // is stored again.
        m_temp.set(spec->key, spec->tapClears && chosen == current ? QVariant() : chosen);
        break;
    }
    // Sorting does not look at tapClears, so a tap on the chosen field keeps it chosen.
    case Kind::Sort: m_temp.set(spec->key, value); break;
    }
    emit changed();
}

void FilterSheetController::setSortOrder(const QString &order)
{
    m_temp.setSortOrder(order);
    emit changed();
}

void FilterSheetController::removeChip(const QString &key, const QString &value)
{
    const FilterSpec *spec = m_specs.find(key);
    if (!spec)
        return;
    // Only a multiple filter needs the value, to take out one code and keep the rest. The other
    // kinds are cleared whole, which is why a flag's chip can carry an empty value.
    if (spec->kind == Kind::Multiple) {
        QStringList codes = m_temp.list(spec->key).value_or(QStringList());
        codes.removeAll(value);
        m_temp.set(spec->key, codes);
    } else {
        m_temp.clear(spec->key);
    }
    emit changed();
}

void FilterSheetController::resetFilters()
{
    for (const FilterSpec &spec : m_specs.all()) {
        // A filter kept on reset holds on to its edited value. m_inputs is not touched, so a reset
        // can itself count as a change in hasChanges().
        if (spec.keptOnReset)
            continue;
        m_temp.clear(spec.key);
        // Clearing the field is followed by setting the order separately, to the one the spec
        // gives for a reset.
        if (spec.kind == Kind::Sort)
            m_temp.setSortOrder(spec.resetOrder);
    }
    emit changed();
}

QVariantMap FilterSheetController::appliedValues() const
{
    // Empty lists are dropped from a copy, so asking for the values leaves the edited state as it
    // is.
    FilterValues out = m_temp;
    out.dropEmptyLists();
    return out.toMap();
}

// m_inputs stays as it was, so hasChanges() gives the same answer after this until setValues()
// brings a new baseline.
void FilterSheetController::apply()
{
    emit applied(appliedValues());
}

} // namespace velto
