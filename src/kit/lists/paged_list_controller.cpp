/*
 * Turns typing, filter choices and page completion into reset loads of one paged model. A changed
 * query takes the same path each time: the search or filter state is updated, queryChanged tells
 * QML, and reload() lets the subclass pass that state to the model before the request goes out.
 * Search text passes through three members: the field's text, the copy waiting for the debounce
 * timer, and the applied query. start() runs once, and the location's presets are read only there,
 * so a later location change alters no filters.
 */
#include "paged_list_controller.h"

#include "auth_state.h"
#include "capability_service.h"
#include "list_filter_values.h"
#include "navigator.h"
#include "record_changes.h"
#include "screen_context.h"
#include "widget_helper.h"

namespace velto {

PagedListController::PagedListController(PagedRowsModel *rows, ListFilterValues *filters, const QString &capability,
                                         const QString &recordKind, QObject *parent)
    : QObject(parent), m_rows(rows), m_filters(filters), m_capability(capability), m_recordKind(recordKind)
{
    // The rows are destroyed with the controller through Qt's parent ownership, so a subclass must
    // not delete them itself.
    m_rows->setParent(this);
    m_rows->setCapability(capability);
    m_debounce.setSingleShot(true);
    m_debounce.setInterval(500);
    connect(&m_debounce, &QTimer::timeout, this, &PagedListController::searchNow);
    connect(m_rows, &PagedListModel::loadFailed, this,
            [](const QString &message) { WidgetHelper::instance()->showToast(message, QStringLiteral("error")); });
    if (ScreenContext *context = ScreenContext::current()) {
        // A change of rights or user only makes QML read title, hasUser and canView again; it
        // starts no load.
        connect(&context->capabilities(), &CapabilityService::authorizerChanged, this,
                &PagedListController::accessChanged);
        connect(&context->authState(), &AuthState::userChanged, this, &PagedListController::accessChanged);
    }
    if (!recordKind.isEmpty())
        connect(RecordChanges::instance(), &RecordChanges::changed, this,
                [this](const QString &kind, const QVariant &record) {
                    if (kind == m_recordKind)
                        recordChanged(record);
                });
}

void PagedListController::setLocation(const QString &location)
{
    if (m_location == location)
        return;
    m_location = location;
    emit locationChanged();
}

bool PagedListController::hasUser() const
{
    ScreenContext *context = ScreenContext::current();
    return context && context->authState().hasUser();
}

bool PagedListController::canView() const
{
    // A screen without a capability is viewable even when no screen context exists; one with a
    // capability is refused then.
    if (m_capability.isEmpty())
        return true;
    ScreenContext *context = ScreenContext::current();
    return context && context->capabilities().authorizer().hasCapability(m_capability);
}

bool PagedListController::filtersSet() const
{
    return m_filters && m_filters->anySet();
}

QVariantMap PagedListController::filters() const
{
    return m_filters ? m_filters->sheetValues() : QVariantMap();
}

void PagedListController::setSearchDelay(int ms)
{
    if (m_debounce.interval() == ms)
        return;
    // Qt restarts a running timer when its interval changes, so a search already waiting waits the
    // whole new delay.
    m_debounce.setInterval(ms);
    emit searchDelayChanged();
}

void PagedListController::setSearchText(const QString &text)
{
    if (m_searchText == text)
        return;
    m_searchText = text;
    emit searchTextChanged();
    // The search runs with the text of the last change, once the typing pauses.
    m_pendingSearch = text;
    // Starting a running timer begins its wait again: with 500 ms, changes at 0 and 300 ms give
    // one search at 800 ms, with the second text.
    m_debounce.start();
}

void PagedListController::searchNow()
{
    // Empty text becomes no search at all, because filtered() tests whether the optional holds a
    // value.
    m_searchQuery = m_pendingSearch.isEmpty() ? std::nullopt : std::optional<QString>(m_pendingSearch);
    emit queryChanged();
    reload();
}

void PagedListController::reload()
{
    prepareLoad();
    m_rows->reload();
}

void PagedListController::componentComplete()
{
    // This must precede start(), which reads the filter presets from the location.
    if (m_location.isEmpty())
        setLocation(ScreenContext::currentLocation());
    // At once: the request is on its way while the rest of the page is made and drawn;
    // every property the page gives the controller is set by now.
    start();
}

void PagedListController::start()
{
    if (m_started)
        return;
    m_started = true;
    if (m_filters) {
        m_filters->presetFrom(m_location);
        recountFilters();
    }
    emit queryChanged();
    reload();
}

void PagedListController::refresh()
{
    reload();
}

void PagedListController::clearSearchState()
{
    // A search still waiting for its delay would bring the old text back.
    m_debounce.stop();
    // Taken before the text is cleared, so the signal goes out only for a real change;
    // queryChanged is left to the callers.
    const bool hadText = !m_searchText.isEmpty();
    m_searchText.clear();
    m_pendingSearch.clear();
    m_searchQuery.reset();
    if (hadText)
        emit searchTextChanged();
}

void PagedListController::recountFilters()
{
    m_appliedFilterCount = m_filters ? m_filters->appliedCount() : 0;
}

void PagedListController::clearSearch()
{
    clearSearchState();
    emit queryChanged();
    reload();
}

void PagedListController::resetAllFilters()
{
    clearSearchState();
    if (m_filters)
        m_filters->clear();
    // Set directly instead of recounted, so a number the screen gave through
    // setAppliedFilterCount() goes too, also without filter values.
    m_appliedFilterCount = 0;
    emit queryChanged();
    reload();
}

void PagedListController::applyFilters(const QVariantMap &values)
{
    if (!m_filters)
        return;
    QTimer::singleShot(0, this, [this, values] {
        m_filters->takeSheetValues(values);
        recountFilters();
        emit queryChanged();
        reload();
    });
}

void PagedListController::openRow(int row)
{
    // With 20 rows only 0 to 19 pass, so rowLocation() is never asked about a row outside the
    // list.
    if (row < 0 || row >= m_rows->rowCount())
        return;
    const QString location = rowLocation(row);
    if (location.isEmpty())
        return;
    ScreenContext::currentNavigator()->push(location);
}

} // namespace velto
