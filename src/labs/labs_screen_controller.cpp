#include "labs_screen_controller.h"

#include "app_context.h"
#include "navigator.h"
#include "router.h"

namespace velto {

namespace {

} // namespace

LabsScreenController::LabsScreenController(QObject *parent)
    : PagedListController(new LabListModel, &m_filterValues, QString(), QStringLiteral("lab"), parent),
      m_model(static_cast<LabListModel *>(list()))
{
    m_model->setParent(this);
}

int LabsScreenController::sortMenuIndex() const
{
    const QString field = m_query.sortField.value_or(QStringLiteral("name"));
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
    m_query.sortField = field.isEmpty() ? std::nullopt : std::optional<QString>(field);
    emit queryChanged();
    reload();
}

void LabsScreenController::prepareLoad()
{
    m_query.name = appliedSearch();
    m_model->setQuery(m_query);
}

QString LabsScreenController::rowLocation(int row) const
{
    const QString id = m_model->at(row).id.value_or(QString());
    return id.isEmpty() ? QString() : QStringLiteral("/labs/") + Router::segment(id);
}

void LabsScreenController::openLab(int row)
{
    if (row < 0 || row >= m_model->rowCount())
        return;
    // The lab's page replaces the list: it is a destination of its own, not a page above it.
    const QString location = rowLocation(row);
    if (!location.isEmpty())
        AppContext::currentNavigator()->go(location);
}

void LabsScreenController::createLab()
{
    AppContext::currentNavigator()->push(QStringLiteral("/lab/create"));
}

} // namespace velto
