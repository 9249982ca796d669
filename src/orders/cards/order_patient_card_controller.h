#pragma once

#include "order/lab_order_item.h"

#include <QObject>
#include <QUrl>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace velto {

// The order page's patient card: its rows and the Call and Message chips, which hand a
// tel: or sms: link to the URL launcher.
//
// QML:
//   order       the shown order (an opaque value from the page)
//   rows        [{key, label, value, icon}]: Name; Phone, Email, Details when present
//   canCall, canMessage   the order offers CALL_CUSTOMER / MESSAGE_CUSTOMER enabled
//   calling, messaging    a launch of that kind is under way
// call(), message(); a failure shows as an error snack bar.
class OrderPatientCardController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant order READ order WRITE setOrder NOTIFY orderChanged)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY orderChanged)
    Q_PROPERTY(bool canCall READ canCall NOTIFY orderChanged)
    Q_PROPERTY(bool canMessage READ canMessage NOTIFY orderChanged)
    Q_PROPERTY(bool calling READ calling NOTIFY busyChanged)
    Q_PROPERTY(bool messaging READ messaging NOTIFY busyChanged)

public:
    explicit OrderPatientCardController(QObject *parent = nullptr);

    QVariant order() const { return m_orderValue; }
    void setOrder(const QVariant &order);
    void setOrder(const LabOrderItem &order);

    QVariantList rows() const;
    bool canCall() const;
    bool canMessage() const;
    bool calling() const { return m_calling; }
    bool messaging() const { return m_messaging; }

    // The number both chips use: the CALL_CUSTOMER payload's "phone" when that action is
    // offered and the entry is a non-empty text, else the patient's; nothing when empty.
    static std::optional<QString> resolvePhone(const LabOrderItem &order);
    // "FEMALE • 34 yrs" from the parts present; empty without either.
    static QString details(const ConsumerProfile &patient);

    Q_INVOKABLE void call();
    Q_INVOKABLE void message();

signals:
    void orderChanged();
    void busyChanged();

private:
    void contact(QUrl (*link)(const QString &), bool &busy, const QString &failure);

    std::optional<LabOrderItem> m_order;
    QVariant m_orderValue;
    bool m_calling = false;
    bool m_messaging = false;
};

} // namespace velto
