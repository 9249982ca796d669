#pragma once

#include "enum_traits.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace velto {

struct SemanticColors;

// One choice of a filter: what it reads and the value it stands for. A flag's choices
// carry "true" and "false"; a choice whose value is the filter's allValue means "not
// filtered".
struct FilterChoice
{
    QString label;
    QString value;
    QString chipText = {}; // the chip's text after its prefix when it is not the label ("Yes")
};

// The look of a code in a sheet: its colour (invalid: the section's) and a Lucide icon name.
struct FilterLook
{
    QColor colour;
    QString icon;
};

// One filter of a list and its sheet: how it is held, read from a location's query,
// counted, sent and offered. A list's filters are a FilterSpecs table, usually a static
// one of its feature.
struct FilterSpec
{
    enum class Kind { Single, Multiple, Flag, Sort };
    // How the sheet lays the choices out.
    enum class Layout { Chips, Tiles, Rows };
    // How an absent (or empty) value travels in a request body.
    enum class Absent { Omitted, Null };

    // A query key that presets the filter; `split` reads a comma-separated list.
    struct QueryKey
    {
        QString name;
        bool split = false;
    };

    QString key; // the value's name in the list's values and the sheet's map
    Kind kind = Kind::Single;
    QString wire;      // the request body's key; empty: not sent
    QString label;     // the section's heading
    QString name = {}; // a short name for chips and objects ("status"); empty: the key

    // The choices: a fixed table, or the options of the named set of an option-set fetch,
    // or an enumeration's values (enumChoices below).
    QList<FilterChoice> choices = {};
    QString optionSet = {};
    QString allValue = QStringLiteral("all");
    QHash<QString, FilterLook> looks = {}; // per code; an unlisted code gets fallbackIcon
    bool looksIgnoreCase = false;          // codes the server spells as it likes: looks keyed in lower case
    QString fallbackIcon = QStringLiteral("tag");

    // Sheet.
    QString tab = QStringLiteral("Filter");
    Layout layout = Layout::Chips;
    QString icon = {};                            // the heading's Lucide icon
    QString hint = {};                            // a line under the heading; empty: none
    QString tabIcon = {};                         // its tab's Lucide icon (the tab's first spec names it)
    bool highlightInTint = false;                 // rows: a selected row in the tint, not its choice's colour
    QColor SemanticColors::*tint = nullptr;       // the heading's colour; null: primary
    QColor SemanticColors::*choiceTint = nullptr; // a choice's where no look has one; null: tint
    bool checkMark = false;                       // a selected chip shows a check mark
    bool tapClears = true;                        // tapping the selected choice clears it
    bool keptOnReset = false;                     // Reset All leaves it as it is
    bool comparedForChanges = true;               // a change shows the box of current values
    bool changedWhenOpenedAbsent = false;         // opened without a value, the sheet counts as changed
    bool chip = true;                             // the box shows a removable chip for it
    QString chipPrefix = {};                      // "Status: "
    QColor SemanticColors::*chipTint = nullptr;   // the chip's colour where no look has one; null: grey

    // List.
    bool counts = true;             // counts on the filter button's badge
    QList<QueryKey> queryKeys = {}; // the first present one wins
    bool queryUpperCase = false;
    QStringList queryAccepted = {};   // when not empty, other values are ignored
    bool queryAnyTextIsFalse = false; // a flag: any text but "true" (any case) reads as false
    Absent absent = Absent::Omitted;
    bool wireAsList = false; // a single value travels as a list of one

    // Sort only: the order's key and wire name, the list's first values, and Reset All's order.
    QString orderKey = QStringLiteral("sortOrder");
    QString orderWire = QStringLiteral("sortOrder");
    QString defaultField = {};
    QString defaultOrder = QStringLiteral("asc");
    QString resetOrder = QStringLiteral("asc");

    QString shortName() const { return name.isEmpty() ? key : name; }
    // The look of a code, or null when it has none.
    const FilterLook *lookOf(const QString &code) const;
    bool isFilter() const { return kind != Kind::Sort; }
};

// The filters of one list, in the order its sheet shows them.
class FilterSpecs
{
public:
    FilterSpecs() = default;
    FilterSpecs(QList<FilterSpec> specs) : m_specs(std::move(specs)) {}

    const QList<FilterSpec> &all() const { return m_specs; }
    // By key or short name; null when neither matches.
    const FilterSpec *find(const QString &keyOrName) const;
    // The sort spec, or null.
    const FilterSpec *sort() const;
    // The tabs in the order their first sections come.
    QStringList tabs() const;
    // Their Lucide icon names, in the same order (empty: none).
    QStringList tabIcons() const;

private:
    QList<FilterSpec> m_specs;
};

// The grey of a chip or tile whose code has no colour.
QColor unlistedFilterColour();

// The choices of an enumeration: its titles and wire names, in declaration order.
template <Enumeration E>
QList<FilterChoice> enumChoices()
{
    QList<FilterChoice> out;
    for (const auto &v : enumValues<E>())
        out.append({QString::fromLatin1(v.title.data(), qsizetype(v.title.size())),
                    QString::fromLatin1(v.wire.data(), qsizetype(v.wire.size()))});
    return out;
}

} // namespace velto
