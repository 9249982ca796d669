/*
 * Binds QML to one discount log. The id setters only store and signal; the ids reach the model
 * through prepareLoad(), while the model's own signals are forwarded as the notifications of the
 * derived properties.
 */
#include "bulk_discount_log_detail_screen_controller.h"

#include "discount_texts.h"

namespace velto {

BulkDiscountLogDetailScreenController::BulkDiscountLogDetailScreenController(QObject *parent)
    : BulkDiscountLogDetailScreenController(new DiscountLogItemModel, parent)
{
}

// Taking the model as a parameter lets the base and the typed m_model share one instance.
BulkDiscountLogDetailScreenController::BulkDiscountLogDetailScreenController(DiscountLogItemModel *model,
                                                                             QObject *parent)
    : PagedListController(model, nullptr, QString(), QString(), parent), m_model(model)
{
    connect(m_model, &DiscountLogItemModel::summaryChanged, this,
            &BulkDiscountLogDetailScreenController::summaryChanged);
    connect(m_model, &PagedListModel::stateChanged, this, &BulkDiscountLogDetailScreenController::pagingChanged);
    connect(m_model, &PagedListModel::countChanged, this, &BulkDiscountLogDetailScreenController::pagingChanged);
}

void BulkDiscountLogDetailScreenController::setLabId(const QString &labId)
{
    if (labId == m_labId)
        return;
    m_labId = labId;
    emit logChanged();
}

void BulkDiscountLogDetailScreenController::setLogId(const QString &logId)
{
    if (logId == m_logId)
        return;
    m_logId = logId;
    emit logChanged();
}

QVariantMap BulkDiscountLogDetailScreenController::summary() const
{
    return m_model->summary() ? discount_text::summary(*m_model->summary()) : QVariantMap();
}

QString BulkDiscountLogDetailScreenController::countText() const
{
    return QString::number(m_model->totalCount()) + QStringLiteral(" items");
}

// While more remains, the model reports the page just fetched plus one as its total: after page 1
// the total is 2 and the next page, 2, is within it. On a last page 1 the total stays 1, so 2
// falls outside.
bool BulkDiscountLogDetailScreenController::morePages() const
{
    // The kit's next page is within the total the last answer gave.
    return m_model->count() > 0 && m_model->pageNumber() <= m_model->totalPages();
}

} // namespace velto
