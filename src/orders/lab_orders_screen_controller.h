#pragma once

#include "lab_order_list_model.h"
#include "order_list_query.h"

#include <QObject>
#include <QTimer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace velto {

// The order list of one lab. The page sets labId and location (the location with its
// query) and calls start() once after its first frame; the list model pages through
// the search.
//
// Properties for QML:
//   model               the rows (LabOrderListModel)
//   list                the same as a paged list: loading, loadingMore, error, empty, ...
//   title               "Tasks", "Collections" or "Orders" by the user's capabilities
//   hasUser, canView    a signed-in user; the user holds the order view capability
//   searchText          the field's text; setting it waits searchDelay ms (500) and then
//                       searches with it; hasSearchText while it is not empty
//   searchQuery         the applied search ("" when none)
//   appliedFilterCount  the badge of the filter button
//   filtersSet          any filter set ("Clear filters" shows)
//   filtered            a search or a filter is applied (the empty view's wording)
//   filters             the ten values the filter sheet is opened with
// Invokables: start(), refresh(), clearSearch(), resetAllFilters(), applyFilters(values),
// orderUpdated(order), openOrder(row), scrolled(offset, maxExtent).
class LabOrdersScreenController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString labId READ labId WRITE setLabId NOTIFY labIdChanged)
    Q_PROPERTY(QString location READ location WRITE setLocation NOTIFY locationChanged)
    Q_PROPERTY(velto::LabOrderListModel *model READ model CONSTANT)
    // The same model as a paged list: its loading, error and paging state.
    Q_PROPERTY(velto::PagedListModel *list READ list CONSTANT)
    Q_PROPERTY(QString title READ title NOTIFY accessChanged)
    Q_PROPERTY(bool hasUser READ hasUser NOTIFY accessChanged)
    Q_PROPERTY(bool canView READ canView NOTIFY accessChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(bool hasSearchText READ hasSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(QString searchQuery READ searchQuery NOTIFY queryChanged)
    Q_PROPERTY(int appliedFilterCount READ appliedFilterCount NOTIFY queryChanged)
    Q_PROPERTY(bool filtersSet READ filtersSet NOTIFY queryChanged)
    Q_PROPERTY(bool filtered READ filtered NOTIFY queryChanged)
    Q_PROPERTY(QVariantMap filters READ filters NOTIFY queryChanged)
    Q_PROPERTY(int searchDelay READ searchDelay WRITE setSearchDelay NOTIFY searchDelayChanged)

public:
    explicit LabOrdersScreenController(QObject *parent = nullptr);

    QString labId() const { return m_query.labId; }
    void setLabId(const QString &labId);
    QString location() const { return m_location; }
    void setLocation(const QString &location);
    LabOrderListModel *model() const { return m_model; }
    PagedListModel *list() const { return m_model; }
    QString title() const;
    bool hasUser() const;
    bool canView() const;
    QString searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
    bool hasSearchText() const { return !m_searchText.isEmpty(); }
    QString searchQuery() const { return m_query.searchQuery.value_or(QString()); }
    int appliedFilterCount() const { return m_appliedFilterCount; }
    bool filtersSet() const { return m_query.filters.anySet(); }
    bool filtered() const { return m_query.searchQuery.has_value() || m_appliedFilterCount > 0; }
    QVariantMap filters() const;
    int searchDelay() const { return m_debounce.interval(); }
    void setSearchDelay(int ms);

    const OrderListQuery &query() const { return m_query; }
    // Rows per page (10); measurements ask for larger pages.
    void setPageSize(int rows) { m_query.pageSize = rows; }
    bool searchPending() const { return m_debounce.isActive(); }

    // The title rule on a set of granted capabilities.
    static QString titleFor(const class CapabilityAuthorizer &authorizer);

    // Reads the location's query, counts the filters and asks for the first page.
    Q_INVOKABLE void start();
    // A reset load (Refresh, pull-to-refresh, retry).
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void clearSearch();
    Q_INVOKABLE void resetAllFilters();
    // The sheet's ten values (archived, slaBreached, statuses, stages, department,
    // serviceType, paymentOption, appointment, sortField, sortOrder); absent keys and
    // emptied lists are absent. Applied on the next turn, after the sheet has closed.
    Q_INVOKABLE void applyFilters(const QVariantMap &values);
    // The order a card's action returned: its row takes the new state.
    Q_INVOKABLE void orderUpdated(const QVariant &order);
    Q_INVOKABLE void openOrder(int row);
    Q_INVOKABLE void scrolled(qreal offset, qreal maxExtent) { m_model->scrolled(offset, maxExtent); }

signals:
    void labIdChanged();
    void locationChanged();
    void accessChanged();
    void searchTextChanged();
    void queryChanged();
    void searchDelayChanged();

private:
    void reload();
    void searchNow();
    void setFilterCount();

    LabOrderListModel *m_model;
    OrderListQuery m_query;
    QString m_location;
    QString m_searchText;
    QString m_pendingSearch;
    int m_appliedFilterCount = 0;
    QTimer m_debounce;
};

} // namespace velto
