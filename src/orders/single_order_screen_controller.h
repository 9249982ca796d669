#pragma once

#include "order/lab_order_item.h"

#include <QObject>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace velto {

// The page of one order. The page sets labId and orderId and calls start() once.
//
// QML:
//   state       WaitingForUser (skeleton, no app bar) | Loading (skeleton under the app
//               bar) | Shown | Failed (the error view with retry)
//   canView     the user holds "LAB_ORDR:VIEW" (the page's guard shows the denial)
//   order       the shown order as an opaque value for the hosted cards
//   orderData   the shown order as a map, for display
//   errorText   the failure text of the Failed state
//   userId      the signed-in user's id ("" until read)
//   hasAddress, hasTimeline  what the layouts leave out
//   layoutFor(width)  "mobile" (<= 600), "tablet" (<= 900) or "desktop"
// refresh() loads again under the skeleton; onUpdated(order) shows the given order at
// once, or loads again when the value holds none. Only the last load started is shown.
class SingleOrderScreenController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString labId READ labId WRITE setLabId NOTIFY idsChanged)
    Q_PROPERTY(QString orderId READ orderId WRITE setOrderId NOTIFY idsChanged)
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    Q_PROPERTY(bool canView READ canView NOTIFY accessChanged)
    Q_PROPERTY(QVariant order READ order NOTIFY orderChanged)
    Q_PROPERTY(QVariantMap orderData READ orderData NOTIFY orderChanged)
    Q_PROPERTY(bool hasAddress READ hasAddress NOTIFY orderChanged)
    Q_PROPERTY(bool hasTimeline READ hasTimeline NOTIFY orderChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY stateChanged)
    Q_PROPERTY(QString userId READ userId NOTIFY userIdChanged)

public:
    enum State { WaitingForUser, Loading, Shown, Failed };
    Q_ENUM(State)

    explicit SingleOrderScreenController(QObject *parent = nullptr);

    QString labId() const { return m_labId; }
    void setLabId(const QString &labId);
    QString orderId() const { return m_orderId; }
    void setOrderId(const QString &orderId);
    State state() const { return m_state; }
    bool canView() const;
    QVariant order() const;
    QVariantMap orderData() const;
    bool hasAddress() const { return m_order && m_order->address.has_value(); }
    bool hasTimeline() const { return m_order && m_order->timeline && !m_order->timeline->isEmpty(); }
    QString errorText() const { return m_errorText; }
    QString userId() const { return m_userId.value_or(QString()); }
    const std::optional<LabOrderItem> &currentOrder() const { return m_order; }

    Q_INVOKABLE static QString layoutFor(qreal width);

    Q_INVOKABLE void start();
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void onUpdated(const QVariant &order);

signals:
    void idsChanged();
    void stateChanged();
    void accessChanged();
    void orderChanged();
    void userIdChanged();

private:
    void fetchOrder();
    void getOrder(quint64 generation);
    void fail(quint64 generation, const QString &text);
    void setState(State state, const QString &errorText = QString());
    void show(const LabOrderItem &order);

    QString m_labId;
    QString m_orderId;
    State m_state = WaitingForUser;
    QString m_errorText;
    std::optional<QString> m_userId;
    std::optional<LabOrderItem> m_order;
    quint64 m_generation = 0;
};

} // namespace velto
