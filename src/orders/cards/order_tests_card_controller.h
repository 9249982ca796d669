#pragma once

#include "order/lab_order_item.h"

#include <QObject>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace velto {

// The order page's tests card.
//
// QML:
//   order   the shown order (an opaque value from the page)
//   title   "Tests Booked (N)"
//   rows    [{name, price}] in the order's line order; the price in whole rupees
//           ("₹499"; halves go up)
class OrderTestsCardController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant order READ order WRITE setOrder NOTIFY orderChanged)
    Q_PROPERTY(QString title READ title NOTIFY orderChanged)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY orderChanged)

public:
    explicit OrderTestsCardController(QObject *parent = nullptr);

    QVariant order() const { return m_orderValue; }
    void setOrder(const QVariant &order);
    void setOrder(const LabOrderItem &order);

    QString title() const;
    QVariantList rows() const;

signals:
    void orderChanged();

private:
    QList<LabOrderLineItem> m_items;
    QVariant m_orderValue;
};

} // namespace velto
