/*
 * Keeps an order's lines and turns them into a counted title and name and price rows. Both are
 * computed on each read.
 */
#include "order_tests_card_controller.h"

#include "money_format.h"
#include "order_access.h"

#include <QVariantMap>

namespace velto {

OrderTestsCardController::OrderTestsCardController(QObject *parent) : QObject(parent) {}

void OrderTestsCardController::setOrder(const QVariant &order)
{
    m_orderValue = order;
    const std::optional<LabOrderItem> item = orders::fromVariant(order);
    // A value that does not decode clears the lines, so the title falls back to "Tests Booked (0)"
    // and the rows are empty.
    m_items = item ? item->items : QList<LabOrderLineItem>();
    emit orderChanged();
}

void OrderTestsCardController::setOrder(const LabOrderItem &order)
{
    setOrder(orders::toVariant(order));
}

QString OrderTestsCardController::title() const
{
    return QStringLiteral("Tests Booked (") + QString::number(m_items.size()) + u')';
}

QVariantList OrderTestsCardController::rows() const
{
    QVariantList out;
    for (const LabOrderLineItem &line : m_items) {
        out.append(QVariantMap{{QStringLiteral("name"), line.testName},
                               {QStringLiteral("price"), money::formatWhole(line.effectivePrice)}});
    }
    return out;
}

} // namespace velto
