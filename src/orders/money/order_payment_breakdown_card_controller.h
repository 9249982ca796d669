#pragma once

#include "action_runner.h"
#include "api_response.h"
#include "order/lab_order_item.h"
#include "shared_records.h"

#include <QFuture>

#include <QObject>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace velto {

// The order page's payment card: the breakdown rows, the payout, what the customer paid
// and owes, refunds, the shortcuts and the collect button. Every figure is the order's
// own; the card computes no amount.
//
// QML:
//   order            the shown order (an opaque value from the page)
//   rows             [{label, amount, bold}] in display order, each only under its rule
//   platformDiscount the discount as a negative amount, or undefined when not shown
//   payoutText, commissionText ("" without a commission), totalText, paid, balance,
//   paymentText ("" without a payment option), refundedText ("" without refunds)
//   canViewFinancial, canViewCommission, showShortcuts, canCollectPayment
//   collectText ("Collect  ₹500"), collecting (the collect request is running)
// collect() asks for confirmation and marks the balance as received; generateInvoice(),
// generateReceipt(); openFinancial(), openCommission() ask for the matching sheet.
// Signals: updated(order) with the order a collection returned; sheetRequested(sheet)
// with "FinancialSummaryBottomSheet" or "CommissionDetailsBottomSheet".
class OrderPaymentBreakdownCardController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant order READ order WRITE setOrder NOTIFY orderChanged)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY orderChanged)
    Q_PROPERTY(QVariant platformDiscount READ platformDiscount NOTIFY orderChanged)
    Q_PROPERTY(QString payoutText READ payoutText NOTIFY orderChanged)
    Q_PROPERTY(QString commissionText READ commissionText NOTIFY orderChanged)
    Q_PROPERTY(QString totalText READ totalText NOTIFY orderChanged)
    Q_PROPERTY(double paid READ paid NOTIFY orderChanged)
    Q_PROPERTY(double balance READ balance NOTIFY orderChanged)
    Q_PROPERTY(QString paymentText READ paymentText NOTIFY orderChanged)
    Q_PROPERTY(QString refundedText READ refundedText NOTIFY orderChanged)
    Q_PROPERTY(bool canViewFinancial READ canViewFinancial NOTIFY orderChanged)
    Q_PROPERTY(bool canViewCommission READ canViewCommission NOTIFY orderChanged)
    Q_PROPERTY(bool showShortcuts READ showShortcuts NOTIFY orderChanged)
    Q_PROPERTY(bool canCollectPayment READ canCollectPayment NOTIFY orderChanged)
    Q_PROPERTY(QString collectText READ collectText NOTIFY orderChanged)
    Q_PROPERTY(bool collecting READ collecting NOTIFY collectingChanged)

public:
    explicit OrderPaymentBreakdownCardController(QObject *parent = nullptr);

    QVariant order() const { return m_orderValue; }
    void setOrder(const QVariant &order);
    void setOrder(const LabOrderItem &order);

    QVariantList rows() const;
    QVariant platformDiscount() const;
    QString payoutText() const;
    QString commissionText() const;
    QString totalText() const;
    double paid() const { return m_order ? m_order->paid : 0; }
    double balance() const { return m_order ? m_order->balance : 0; }
    QString paymentText() const;
    QString refundedText() const;
    bool canViewFinancial() const { return _action(QStringLiteral("VIEW_FINANCIAL_SUMMARY")).has_value(); }
    bool canViewCommission() const { return _action(QStringLiteral("VIEW_COMMISSION_DETAILS")).has_value(); }
    bool showShortcuts() const { return canViewFinancial() || canViewCommission(); }
    bool canCollectPayment() const;
    QString collectText() const;
    bool collecting() const;

    // The enabled action of that code, the event of that code.
    std::optional<LabOrderAction> _action(const QString &code) const;
    std::optional<LabOrderEvent> _event(const QString &code) const;
    QString collectPaymentEvent() const;
    // The confirmation's title and message for the collect button.
    QString collectTitle() const;
    QString collectMessage() const;

    Q_INVOKABLE void collect();
    Q_INVOKABLE void generateInvoice();
    Q_INVOKABLE void generateReceipt();
    Q_INVOKABLE void openFinancial() { emit sheetRequested(QStringLiteral("FinancialSummaryBottomSheet")); }
    Q_INVOKABLE void openCommission() { emit sheetRequested(QStringLiteral("CommissionDetailsBottomSheet")); }

signals:
    void orderChanged();
    void collectingChanged();
    void updated(const QVariant &order);
    void sheetRequested(const QString &sheet);

private:
    void handleCollect(const QString &title, const QString &message);
    // `made` ("Invoice generated") stands in for an answer without a message.
    void announce(QFuture<ApiResponse<Invoice>> request, const QString &made);

    std::optional<LabOrderItem> m_order;
    QVariant m_orderValue;
    ActionRunner *m_actions;
};

} // namespace velto
