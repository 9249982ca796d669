#pragma once

#include "order/lab_order_item.h"
#include "record_screen_controller.h"

#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace velto {

// The page of one order on the record page kit: the page sets labId and orderId; the
// state, the gate, refresh and onUpdated are the kit's (RecordScreenController). Its
// first load reads the signed-in user's id (state WaitingForUser until then).
//
// QML besides the kit's:
//   order       the shown order as an opaque value for the hosted cards
//   orderData   the shown order as a map, for display
//   userId      the signed-in user's id ("" until read)
//   hasAddress, hasTimeline  what the layouts leave out
//   layoutFor(width)  "mobile" (<= 600), "tablet" (<= 900) or "desktop"
// (The base is named with its namespace so that QML tooling sees it as the base.)
class SingleOrderScreenController : public velto::RecordScreenController
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString labId READ labId WRITE setLabId NOTIFY idsChanged)
    Q_PROPERTY(QString orderId READ orderId WRITE setOrderId NOTIFY idsChanged)
    Q_PROPERTY(QVariant order READ order NOTIFY orderChanged)
    Q_PROPERTY(QVariantMap orderData READ orderData NOTIFY orderChanged)
    Q_PROPERTY(bool hasAddress READ hasAddress NOTIFY orderChanged)
    Q_PROPERTY(bool hasTimeline READ hasTimeline NOTIFY orderChanged)
    Q_PROPERTY(QString userId READ userId NOTIFY userIdChanged)

public:
    explicit SingleOrderScreenController(QObject *parent = nullptr);

    QString labId() const { return m_labId; }
    void setLabId(const QString &labId);
    QString orderId() const { return m_orderId; }
    void setOrderId(const QString &orderId);
    QVariant order() const { return record(); }
    QVariantMap orderData() const;
    bool hasAddress() const { return m_order && m_order->address.has_value(); }
    bool hasTimeline() const { return m_order && m_order->timeline && !m_order->timeline->isEmpty(); }
    QString userId() const { return m_userId.value_or(QString()); }
    const std::optional<LabOrderItem> &currentOrder() const { return m_order; }

    Q_INVOKABLE static QString layoutFor(qreal width);

signals:
    void idsChanged();
    void orderChanged();
    void userIdChanged();

protected:
    QFuture<RecordLoad> fetch() override;
    bool prepared() const override { return m_userId.has_value(); }
    QFuture<void> prepare() override;
    bool takeRecord(const QVariant &record) override;
    QVariant record() const override;

private:
    void setOrder(LabOrderItem order);

    QString m_labId;
    QString m_orderId;
    std::optional<QString> m_userId;
    std::optional<LabOrderItem> m_order;
};

} // namespace velto
