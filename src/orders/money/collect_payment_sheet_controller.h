#pragma once

#include "json_fwd.h"
#include "order/lab_order_item.h"

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

Q_MOC_INCLUDE("order_actions_card_controller.h")

namespace velto {

class OrderActionsCardController;

// The sheet that records a payment the lab received (the COLLECT_PAYMENT action).
//
// QML:
//   order       the order (an opaque value)
//   payload     the action's payload (an opaque JSON object) or undefined; its "amount"
//               (a number, or a text that reads as one) replaces the balance as the
//               amount received, and it is sent as the body. An "amount" that does not
//               read as a number is sent as the amount shown, never as something else.
//   host        the actions card that opened the sheet, or null: a sheet closed while its
//               request runs hands the answer there (sheetDone), so that the recorded
//               payment shows on the page and is not offered again
//   orderId, amountText, dueText, noticeText   display texts
//   submitting  the request is running ("Cancel" and "Confirm" are disabled)
// submit() sends the payment; resetAndClose() asks the host to close the sheet.
// Signals: done(order) after a success with the returned order; close().
class CollectPaymentSheetController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant order READ order WRITE setOrder NOTIFY inputChanged)
    Q_PROPERTY(QVariant payload READ payload WRITE setPayload NOTIFY inputChanged)
    Q_PROPERTY(QString orderId READ orderId NOTIFY inputChanged)
    Q_PROPERTY(QString amountText READ amountText NOTIFY inputChanged)
    Q_PROPERTY(QString dueText READ dueText NOTIFY inputChanged)
    Q_PROPERTY(QString noticeText READ noticeText NOTIFY inputChanged)
    Q_PROPERTY(bool submitting READ submitting NOTIFY submittingChanged)
    Q_PROPERTY(velto::OrderActionsCardController *host READ host WRITE setHost NOTIFY hostChanged)

public:
    explicit CollectPaymentSheetController(QObject *parent = nullptr);

    QVariant order() const { return m_orderValue; }
    void setOrder(const QVariant &order);
    QVariant payload() const { return m_payload; }
    void setPayload(const QVariant &payload);
    QString orderId() const { return m_order ? m_order->id : QString(); }
    double amount() const;
    QString amountText() const;
    QString dueText() const;
    QString noticeText() const;
    bool submitting() const { return m_submitting; }
    OrderActionsCardController *host() const { return m_host; }
    void setHost(OrderActionsCardController *host);
    // The body that submit() sends, or nothing for {}.
    std::optional<Json> body() const;

    Q_INVOKABLE void submit();
    Q_INVOKABLE void resetAndClose() { emit close(); }

signals:
    void inputChanged();
    void submittingChanged();
    void hostChanged();
    void done(const QVariant &order);
    void close();

private:
    void setSubmitting(bool submitting);

    std::optional<LabOrderItem> m_order;
    QVariant m_orderValue;
    QVariant m_payload;
    QPointer<OrderActionsCardController> m_host;
    bool m_submitting = false;
};

} // namespace velto
