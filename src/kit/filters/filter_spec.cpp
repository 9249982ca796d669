/*
 * Answers lookups on a filter table by scanning the specs in list order, so the first match wins
 * and the order of the table decides the result.
 */
#include "filter_spec.h"

#include "material_tones.h"

namespace velto {

const FilterLook *FilterSpec::lookOf(const QString &code) const
{
    // Only the code is lowered, not the table's keys, so with looksIgnoreCase a look keyed "Open"
    // is never found, while one keyed "open" serves "OPEN" too.
    const auto found = looks.constFind(looksIgnoreCase ? code.toLower() : code);
    return found == looks.cend() ? nullptr : &*found;
}

const FilterSpec *FilterSpecs::find(const QString &keyOrName) const
{
    for (const FilterSpec &spec : m_specs) {
        if (spec.key == keyOrName || spec.shortName() == keyOrName)
            return &spec;
    }
    return nullptr;
}

const FilterSpec *FilterSpecs::sort() const
{
    for (const FilterSpec &spec : m_specs) {
        if (spec.kind == FilterSpec::Kind::Sort)
            return &spec;
    }
    return nullptr;
}

QStringList FilterSpecs::tabs() const
{
    QStringList out;
    for (const FilterSpec &spec : m_specs) {
        if (!out.contains(spec.tab))
            out.append(spec.tab);
    }
    return out;
}

QStringList FilterSpecs::tabIcons() const
{
    QStringList tabs;
    QStringList out;
    for (const FilterSpec &spec : m_specs) {
        // Tests the tab title rather than the icon, which keeps this list index for index with
        // tabs() even when icons are empty or repeated.
        if (!tabs.contains(spec.tab)) {
            tabs.append(spec.tab);
            out.append(spec.tabIcon);
        }
    }
    return out;
}

QColor unlistedFilterColour()
{
    return QColor::fromRgba(tones::grey);
} // Material grey

} // namespace velto
