#pragma once

#include "order/lab_order_item.h"

#include <QObject>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace velto {

// The figures of the financial summary sheet, each "₹" with two decimals or "-" when the
// order lacks the field.
//
// QML: order (opaque); grandTotalText; sections: [{title, rows: [{label, value, tone}]}]
// where tone is "" (text primary), "accent" or "danger".
class FinancialSummaryController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant order READ order WRITE setOrder NOTIFY orderChanged)
    Q_PROPERTY(QString grandTotalText READ grandTotalText NOTIFY orderChanged)
    Q_PROPERTY(QVariantList sections READ sections NOTIFY orderChanged)

public:
    using QObject::QObject;

    QVariant order() const { return m_orderValue; }
    void setOrder(const QVariant &order);
    QString grandTotalText() const;
    QVariantList sections() const;

    // "₹" and two decimals, or "-" when absent.
    static QString formatCurrency(const std::optional<double> &amount);

signals:
    void orderChanged();

private:
    std::optional<LabOrderItem> m_order;
    QVariant m_orderValue;
};

// The figures of the commission sheet.
//
// QML: order (opaque); commissionText; rows: [{label, value}] in display order.
class CommissionDetailsController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant order READ order WRITE setOrder NOTIFY orderChanged)
    Q_PROPERTY(QString commissionText READ commissionText NOTIFY orderChanged)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY orderChanged)

public:
    using QObject::QObject;

    QVariant order() const { return m_orderValue; }
    void setOrder(const QVariant &order);
    QString commissionText() const;
    QVariantList rows() const;

    // Two decimals and "%", or "-" when absent.
    static QString formatPercent(const std::optional<double> &percent);

signals:
    void orderChanged();

private:
    std::optional<LabOrderItem> m_order;
    QVariant m_orderValue;
};

} // namespace velto
