/*
 * Drives the logs tab: it holds the lab id until prepareLoad() hands it to the model, words the
 * total for the header, and turns a chosen row into the address of its detail page.
 */
#include "discount_logs_tab_controller.h"

#include "route_table.h"

#include "router.h"

namespace velto {

DiscountLogsTabController::DiscountLogsTabController(QObject *parent)
    : DiscountLogsTabController(new DiscountLogListModel, parent)
{
}

DiscountLogsTabController::DiscountLogsTabController(DiscountLogListModel *model, QObject *parent)
    : PagedListController(model, nullptr, QString(), QString(), parent), m_model(model)
{
    connect(m_model, &PagedListModel::stateChanged, this, &DiscountLogsTabController::countChanged);
}

void DiscountLogsTabController::setLabId(const QString &labId)
{
    if (labId == m_labId)
        return;
    m_labId = labId;
    emit labIdChanged();
}

QString DiscountLogsTabController::countText() const
{
    const int total = m_model->totalCount();
    // Only exactly 1 takes the singular, so an empty list reads "0 logs".
    return QString::number(total) + (total == 1 ? QStringLiteral(" log") : QStringLiteral(" logs"));
}

QString DiscountLogsTabController::rowLocation(int row) const
{
    const QString id = m_model->at(row).id.value_or(QString());
    // The detail page needs both ids, so a log without its own gives no location.
    if (id.isEmpty())
        return {};
    return RouteTable::location(QStringLiteral("BulkDiscountLogDetailScreen"), {{"labId", m_labId}, {"logId", id}});
}

} // namespace velto
