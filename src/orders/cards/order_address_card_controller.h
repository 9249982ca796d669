#pragma once

#include "order/lab_order_item.h"

#include <QObject>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace velto {

// The order page's address card: the visit address and "Navigate", which opens driving
// directions to the customer's location in the web map through the URL launcher.
//
// QML:
//   order        the shown order (an opaque value from the page)
//   hasAddress   the order carries an address (the card is empty and takes no space
//                without one)
//   addressText  the address as the backend formatted it
//   navigating   the launch is under way
// navigate(); a failure shows as an error snack bar.
class OrderAddressCardController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant order READ order WRITE setOrder NOTIFY orderChanged)
    Q_PROPERTY(bool hasAddress READ hasAddress NOTIFY orderChanged)
    Q_PROPERTY(QString addressText READ addressText NOTIFY orderChanged)
    Q_PROPERTY(bool navigating READ navigating NOTIFY navigatingChanged)

public:
    explicit OrderAddressCardController(QObject *parent = nullptr);

    QVariant order() const { return m_orderValue; }
    void setOrder(const QVariant &order);
    void setOrder(const LabOrderItem &order);

    bool hasAddress() const { return m_order && m_order->address; }
    QString addressText() const { return hasAddress() ? m_order->address->formattedAddress : QString(); }
    bool navigating() const { return m_navigating; }

    // The driving-directions link to the location: path "/maps/dir/", query api=1,
    // destination "<lat>,<lng>" (each the shortest text that reads back, whole numbers
    // with ".0") and travelmode=driving.
    static QUrl directionsLink(const Location &location);

    Q_INVOKABLE void navigate();

signals:
    void orderChanged();
    void navigatingChanged();

private:
    // Empty when the directions were opened, else why not.
    QString launchNavigation(const std::optional<Location> &location);

    std::optional<LabOrderItem> m_order;
    QVariant m_orderValue;
    bool m_navigating = false;
};

} // namespace velto
