#pragma once

#include "filter_values.h"
#include "option.h"

#include <QFuture>
#include <QObject>
#include <QQmlParserStatus>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace velto {

struct OptionCollection;

// A filter and sort sheet over a list's FilterSpecs: it edits working copies of the values
// it was opened with, fills the server-fed sections from an option-set fetch, shows the
// working values as removable chips while they differ from the inputs, and hands every
// value back at once on apply(). A feature's sheet sets its specs (and the fetch) in its
// constructor; FilterSheet.qml draws any of them.
//
// QML input: values, the values the list holds (FilterValues::toMap()). The working
// copies are taken from the first values set; later values only change what counts as a
// change. start() loads the option sets once.
//
// State for QML (all notify changed()):
//   tabs               the tab titles ("Filter", "Sort"); tabIcons, their icons (invalid: none)
//   sections           [{key, name, kind ("single", "multiple", "flag", "sort"), layout
//                      ("chips", "tiles", "rows"), tab (index), title, icon, hint, tint,
//                      highlight (rows: a selected row's colour; transparent: the
//                      choice's), checkMark, choices}], choices [{label, value, selected, color, icon}];
//                      a choice's colour is its code's look, else the section's tint
//   isLoadingOptions   the option sets are being loaded (true until start()'s answer)
//   tempSortOrder      "asc" or "desc"; sortAscending; sortSummary ("Sorting by ...")
//   hasChanges         the compared working values differ from the inputs
//   chips              [{key, value, text, color}] of the current-values box
// Invokables: start(), choose(key, value), setSortOrder(order), removeChip(key, value),
// resetFilters() (Reset All), appliedValues(), apply() (emits applied(values)).
class FilterSheetController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    QML_UNCREATABLE("a feature's sheet sets its filters")
    Q_PROPERTY(QVariantMap values READ values WRITE setValues NOTIFY valuesChanged)
    Q_PROPERTY(QStringList tabs READ tabs CONSTANT)
    Q_PROPERTY(QVariantList tabIcons READ tabIcons CONSTANT)
    Q_PROPERTY(QVariantList sections READ sections NOTIFY changed)
    Q_PROPERTY(bool isLoadingOptions READ isLoadingOptions NOTIFY changed)
    Q_PROPERTY(QString tempSortOrder READ tempSortOrder NOTIFY changed)
    Q_PROPERTY(bool sortAscending READ sortAscending NOTIFY changed)
    Q_PROPERTY(QString sortSummary READ sortSummary NOTIFY changed)
    Q_PROPERTY(bool hasChanges READ hasChanges NOTIFY changed)
    Q_PROPERTY(QVariantList chips READ chips NOTIFY changed)

public:
    using OptionFetch = std::function<QFuture<QList<OptionCollection>>()>;

    FilterSheetController(const FilterSpecs &specs, QObject *parent = nullptr);

    const FilterSpecs &specs() const { return m_specs; }
    // The server's option sets come from this fetch on start(); until then the sheet is
    // loading. Without one the sets are those given to setOptionSets (none at first).
    void setOptionFetch(OptionFetch fetch);
    void setOptionSets(const QList<OptionCollection> &sets);
    // The options of a set by its name (empty until loaded or when the answer lacks it).
    QList<Option> options(const QString &setName) const;

    QVariantMap values() const { return m_valuesMap; }
    void setValues(const QVariantMap &values);
    const FilterValues &working() const { return m_temp; }
    const FilterValues &inputs() const { return m_inputs; }

    QStringList tabs() const { return m_specs.tabs(); }
    QVariantList tabIcons() const;
    QVariantList sections() const;
    // One section as in sections(), by key or short name; its choices alone.
    QVariantMap section(const QString &key) const;
    QVariantList choices(const QString &key) const;
    bool isLoadingOptions() const { return m_isLoadingOptions; }
    QString tempSortOrder() const { return m_temp.sortOrder(); }
    bool sortAscending() const { return m_temp.sortOrder() == QLatin1String("asc"); }
    QString sortSummary() const;
    bool hasChanges() const;
    QVariantList chips() const;

    Q_INVOKABLE void start();

    // Starts once QML has set every property the page gives it.
    void classBegin() override {}
    void componentComplete() override { start(); }
    // A choice tapped (key or short name): a flag or single choice selects its value, the
    // filter's allValue meaning absent, and the selected one clears where its spec says;
    // a multiple choice adds the code at the end or removes it; the sort takes the field.
    Q_INVOKABLE void choose(const QString &key, const QString &value);
    Q_INVOKABLE void setSortOrder(const QString &order);
    // The close mark of a current-values chip: key as in chips().
    Q_INVOKABLE void removeChip(const QString &key, const QString &value);
    // Reset All: every filter but the kept ones absent, no sort field, the reset order.
    Q_INVOKABLE void resetFilters();
    // The values to hand over; emptied lists are absent.
    Q_INVOKABLE QVariantMap appliedValues() const;
    Q_INVOKABLE void apply();

signals:
    void valuesChanged();
    void changed();
    void applied(const QVariantMap &values);

private:
    QVariantList choicesOf(const FilterSpec &spec) const;
    QList<FilterChoice> offered(const FilterSpec &spec) const;
    QString labelOf(const FilterSpec &spec, const QString &code) const;
    void fetchOptions();

    const FilterSpecs &m_specs;
    QVariantMap m_valuesMap;
    FilterValues m_inputs;
    FilterValues m_temp;
    bool m_initialised = false;
    bool m_started = false;
    bool m_isLoadingOptions = false;
    OptionFetch m_fetch;
    QHash<QString, QList<Option>> m_optionSets;
};

} // namespace velto
