#pragma once

#include "paged_rows_model.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QTimer>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace velto {

class ListFilterValues;

// The controller of a list screen that searches a paged list: the user and capability
// gate, the delayed search, the filters (through ListFilterValues) with their presets
// from the location's query, "Clear filters", opening a row, and a row patched when a
// page above it has changed the record it shows. Made by a QML page, it starts once as
// the page is completed (reading Router.currentLocation when the page set no location);
// C++ calls start() itself.
//
// Properties for QML:
//   list                the paged rows: loading, loadingMore, refreshing, error, empty, ...
//   location            the screen's location with its query (the filter presets)
//   title               the app bar's title
//   hasUser, canView    a signed-in user; the user holds the screen's capability
//   searchText          the field's text; setting it waits searchDelay ms (500) and then
//                       searches with it; hasSearchText while it is not empty
//   searchQuery         the applied search ("" when none)
//   appliedFilterCount  the badge of the filter button
//   filtersSet          any filter set ("Clear filters" shows)
//   filtered            a search or a filter is applied (the empty view's wording)
//   filters             the values the filter sheet is opened with
// Invokables: start(), refresh(), clearSearch(), resetAllFilters() (the summary bar's
// "Clear filters"), clearEmptyFilters() (the empty view's), applyFilters(values),
// openRow(row), scrolled(offset, maxExtent), fill(offset, maxExtent).
// A screen whose "Clear filters" keep more, or whose empty view words itself by other
// filters, overrides resetAllFilters(), clearEmptyFilters() or filtered().
class PagedListController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    QML_UNCREATABLE("The base of the list screens' controllers")
    Q_PROPERTY(velto::PagedListModel *list READ list CONSTANT FINAL)
    Q_PROPERTY(QString location READ location WRITE setLocation NOTIFY locationChanged FINAL)
    Q_PROPERTY(QString title READ title NOTIFY accessChanged FINAL)
    Q_PROPERTY(bool hasUser READ hasUser NOTIFY accessChanged FINAL)
    Q_PROPERTY(bool canView READ canView NOTIFY accessChanged FINAL)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged FINAL)
    Q_PROPERTY(bool hasSearchText READ hasSearchText NOTIFY searchTextChanged FINAL)
    Q_PROPERTY(QString searchQuery READ searchQuery NOTIFY queryChanged FINAL)
    Q_PROPERTY(int appliedFilterCount READ appliedFilterCount NOTIFY queryChanged FINAL)
    Q_PROPERTY(bool filtersSet READ filtersSet NOTIFY queryChanged FINAL)
    Q_PROPERTY(bool filtered READ filtered NOTIFY queryChanged FINAL)
    Q_PROPERTY(QVariantMap filters READ filters NOTIFY queryChanged FINAL)
    Q_PROPERTY(int searchDelay READ searchDelay WRITE setSearchDelay NOTIFY searchDelayChanged FINAL)

public:
    PagedListModel *list() const { return m_rows; }
    QString location() const { return m_location; }
    void setLocation(const QString &location);
    virtual QString title() const { return QString(); }
    bool hasUser() const;
    bool canView() const;
    QString searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
    bool hasSearchText() const { return !m_searchText.isEmpty(); }
    QString searchQuery() const { return m_searchQuery.value_or(QString()); }
    const std::optional<QString> &appliedSearch() const { return m_searchQuery; }
    int appliedFilterCount() const { return m_appliedFilterCount; }
    bool filtersSet() const;
    virtual bool filtered() const { return m_searchQuery.has_value() || m_appliedFilterCount > 0; }
    QVariantMap filters() const;
    int searchDelay() const { return m_debounce.interval(); }
    void setSearchDelay(int ms);
    bool searchPending() const { return m_debounce.isActive(); }

    // Reads the location's presets, counts the filters and asks for the first page; once.
    Q_INVOKABLE void start();
    // A reset load (Refresh, pull-to-refresh, retry).
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void clearSearch();
    // The search and every filter gone (a sort stays); page 1 again.
    Q_INVOKABLE virtual void resetAllFilters();
    // The empty view's "Clear filters": resetAllFilters() unless a screen says otherwise.
    Q_INVOKABLE virtual void clearEmptyFilters() { resetAllFilters(); }
    // The sheet's values; applied on the next turn, after the sheet has closed, and not
    // at all when the screen went meanwhile.
    Q_INVOKABLE void applyFilters(const QVariantMap &values);
    // Opens the page of a row.
    Q_INVOKABLE void openRow(int row);
    Q_INVOKABLE void scrolled(qreal offset, qreal maxExtent) { m_rows->scrolled(offset, maxExtent); }
    Q_INVOKABLE void fill(qreal offset, qreal maxExtent) { m_rows->fill(offset, maxExtent); }

    void classBegin() override {}
    void componentComplete() override;

signals:
    void locationChanged();
    void accessChanged();
    void searchTextChanged();
    void queryChanged();
    void searchDelayChanged();

protected:
    // rows: the screen's model, made by the subclass and from now on the controller's child
    // (a subclass keeps its own typed pointer: it makes the model in a constructor that
    // takes it and delegates here, so it never casts list() back); filters: its filter
    // values (kept by the subclass, may be null); capability: the one its user needs ("" for
    // none); recordKind: the kind of record its rows show, as pages announce their changes.
    PagedListController(PagedRowsModel *rows, ListFilterValues *filters, const QString &capability,
                        const QString &recordKind, QObject *parent);

    // Hands the applied search and the filters to the model before each load.
    virtual void prepareLoad() {}
    // The location of a row's page ("" opens nothing).
    virtual QString rowLocation(int row) const = 0;
    // A page has changed a record of this kind: its row, if shown, takes it.
    virtual void recordChanged(const QVariant &record) { Q_UNUSED(record); }

    void reload();
    // The search field emptied and its applied text gone, a search still waiting included.
    void clearSearchState();
    // The badge from the filters as they stand, or a number of the screen's own.
    void recountFilters();
    void setAppliedFilterCount(int count) { m_appliedFilterCount = count; }

private:
    void searchNow();

    PagedRowsModel *m_rows;
    ListFilterValues *m_filters;
    QString m_capability;
    QString m_recordKind;
    QString m_location;
    QString m_searchText;
    QString m_pendingSearch;
    std::optional<QString> m_searchQuery;
    int m_appliedFilterCount = 0;
    bool m_started = false;
    QTimer m_debounce;
};

} // namespace velto
