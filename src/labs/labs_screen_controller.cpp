/*
 * Drives the labs list: it keeps the filters and sort, turns them into the search query and opens
 * the pages a row or button leads to. Changes land in m_filters, and prepareLoad() copies them
 * with the search text into m_query and on to the model, so a change reaches the server only with
 * a load.
 */
#include "labs_screen_controller.h"

#include "screen_context.h"

#include "route_table.h"

#include "app_context.h"
#include "lab_filter_controller.h"
#include "navigator.h"
#include "router.h"

namespace velto {

LabsScreenController::LabsScreenController(QObject *parent) : LabsScreenController(new LabListModel, parent) {}

// The base receives the address of m_filters before that member is constructed, so the base
// constructor may keep the pointer but must not use it.
LabsScreenController::LabsScreenController(LabListModel *model, QObject *parent)
    : PagedListController(model, &m_filters, QString(), QStringLiteral("lab"), parent), m_filters(labFilterSpecs()),
      m_model(model)
{
}

int LabsScreenController::sortMenuIndex() const
{
    // No field (or an empty one) is the server's order, by name.
    QString field = m_filters.values().sortField().value_or(QString());
    if (field.isEmpty())
        field = QStringLiteral("name");
    if (field == u"name")
        return 0;
    if (field == u"createdAt")
        return 1;
    if (field == u"status")
        return 2;
    return -1;
}

void LabsScreenController::chooseSort(const QString &field)
{
    // An empty field is stored as an invalid value, which means no sort field.
    m_filters.values().set(QStringLiteral("sortField"), field.isEmpty() ? QVariant() : QVariant(field));
    emit queryChanged();
    reload();
}

void LabsScreenController::resetAllFilters()
{
    m_filters.values().clear(QStringLiteral("sortField"));
    PagedListController::resetAllFilters();
}

void LabsScreenController::prepareLoad()
{
    m_query.name = appliedSearch();
    m_query.filters = m_filters.values();
    // An empty sort field is none: sent as null.
    if (m_query.filters.sortField().value_or(QString()).isEmpty())
        m_query.filters.clear(QStringLiteral("sortField"));
    m_model->setQuery(m_query);
}

QString LabsScreenController::rowLocation(int row) const
{
    const QString id = m_model->at(row).id.value_or(QString());
    return RouteTable::location(QStringLiteral("SingleLabScreen"), {{"labId", id}});
}

void LabsScreenController::openLab(int row)
{
    // Checked before rowLocation(), which reads the row from the model without a check of its own.
    if (row < 0 || row >= m_model->rowCount())
        return;
    // The lab's page replaces the list: it is a destination of its own, not a page above it.
    const QString location = rowLocation(row);
    if (!location.isEmpty())
        ScreenContext::currentNavigator()->go(location);
}

void LabsScreenController::createLab()
{
    ScreenContext::currentNavigator()->push(QStringLiteral("/lab/create"));
}

} // namespace velto
