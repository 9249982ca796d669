/*
 * Keeps the order shown on an address card and opens driving directions to its customer location.
 * navigate() guards against a second launch, lets launchNavigation() build and open the link, and
 * turns a returned failure text into an error toast.
 */
#include "order_address_card_controller.h"

#include "json_value.h"
#include "order_access.h"
#include "url_launcher.h"
#include "widget_helper.h"

#include <QPointer>
#include <QUrlQuery>

namespace velto {

namespace {

// The web map's directions service.
constexpr const char *kDirections = "https://www.google.com/maps/dir/";

} // namespace

OrderAddressCardController::OrderAddressCardController(QObject *parent) : QObject(parent) {}

void OrderAddressCardController::setOrder(const QVariant &order)
{
    // The opaque value is kept for the getter beside the decoded order. A value that does not
    // decode leaves m_order empty, which also clears the address.
    m_orderValue = order;
    m_order = orders::fromVariant(order);
    emit orderChanged();
}

void OrderAddressCardController::setOrder(const LabOrderItem &order)
{
    setOrder(orders::toVariant(order));
}

QUrl OrderAddressCardController::directionsLink(const Location &location)
{
    // Latitude comes first: 12.5 and 77 give "12.5,77.0".
    QString destination = json_text::realText(location.latitude) + u',' + json_text::realText(location.longitude);
    // An exponent's "+" would read as a blank in a query.
    destination.replace(u'+', QStringLiteral("%2B"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("api"), QStringLiteral("1"));
    query.addQueryItem(QStringLiteral("destination"), destination);
    query.addQueryItem(QStringLiteral("travelmode"), QStringLiteral("driving"));
    QUrl link(QString::fromLatin1(kDirections));
    link.setQuery(query);
    return link;
}

void OrderAddressCardController::navigate()
{
    if (!m_order || m_navigating)
        return;
    m_navigating = true;
    emit navigatingChanged();
    // The launch or the toast may lead to this object being destroyed, so the guard is checked
    // before any member is touched again.
    QPointer<OrderAddressCardController> self(this);
    const QString failure = launchNavigation(m_order->customerLocation);
    if (!failure.isEmpty())
        WidgetHelper::instance()->showToast(QStringLiteral("Error opening maps: ") + failure, QStringLiteral("error"));
    if (!self)
        return;
    m_navigating = false;
    emit navigatingChanged();
}

QString OrderAddressCardController::launchNavigation(const std::optional<Location> &location)
{
    // This case shows its own toast and returns an empty text, so navigate() does not add "Error
    // opening maps" on top of it.
    if (!location) {
        WidgetHelper::instance()->showToast(QStringLiteral("Location not available"), QStringLiteral("error"));
        return QString();
    }
    if (!UrlLauncher::launch(directionsLink(*location)))
        return QStringLiteral("Could not open maps");
    return QString();
}

} // namespace velto
