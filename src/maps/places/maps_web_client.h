#pragma once

#include "geo_point.h"

#include <QByteArray>
#include <QFuture>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

namespace velto {

// The route between two points as the directions service words it.
struct RouteAnswer
{
    QString status;
    bool hasLeg = false; // "routes"[0]."legs"[0] was there
    std::optional<QString> distanceText;
    std::optional<QString> durationText;
    QList<GeoPoint> path; // the route's overview line, decoded up to its
                          // first unreadable point
};

struct PlaceSuggestion
{
    QString description;
    QString placeId;
};

// The text search's first result.
struct AddressAnswer
{
    QString status;
    bool hasResults = false;
    std::optional<QString> formattedAddress;
};

// An answer of the IP location service (any status below 500).
struct IpAnswer
{
    int status = 0;
    QByteArray body;
    bool success = false;           // status 200 and "success" is the boolean true
    std::optional<double> latitude; // read from the value's text, so "28.61" counts;
                                    // absent when unreadable or not finite
    std::optional<double> longitude;
};

// Replaces the value of every "key=" in a text (a URL, an error naming a URL) with "***".
QString redactMapKey(QString text);

// Whether a maps address may be used: https, or plain http to this computer only.
bool isSafeMapsAddress(const QUrl &url);

// A plain client of the maps platform's web services (directions, places autocomplete,
// place details, text search) and of the IP location service. None of the backend's
// headers go with its requests; the key travels in the query, so a service address must
// be https (plain http only to this computer), and every console line and error text it
// makes passes redactMapKey. Without a key nothing is sent to the maps services and one
// console line says so. Ids and user text in URLs are percent-encoded.
class MapsWebClient
{
public:
    struct Settings
    {
        QString key;       // GOOGLE_MAP_API_KEY
        QUrl servicesBase; // MAPS_API_URL: directions and places live under it
        QUrl ipLocation;   // IP_LOCATION_URL
    };
    // The settings of the configuration as it stands.
    static Settings configured();

    explicit MapsWebClient(Settings settings = configured());

    // "/maps/api/directions/json" with origin, destination and key.
    QFuture<RouteAnswer> directions(const GeoPoint &origin, const GeoPoint &destination) const;
    // "/maps/api/place/autocomplete/json", language "en", country "in"; the suggestions.
    QFuture<QList<PlaceSuggestion>> autocomplete(const QString &input) const;
    // "/maps/api/place/details/json": the place's location, or nothing without geometry
    // (or with a location off the earth).
    QFuture<std::optional<GeoPoint>> placeDetails(const QString &placeId) const;
    // "/maps/api/place/textsearch/json".
    QFuture<AddressAnswer> textSearch(const QString &query) const;
    // GET "/" of the IP location service. Fails on a status of 500 or more, no answer or a
    // body that is not JSON.
    QFuture<IpAnswer> ipLocation() const;

    bool hasKey() const { return !m_settings.key.isEmpty(); }

private:
    struct Reply
    {
        int status = 0;
        QByteArray body;
    };
    QFuture<Reply> get(const QUrl &base, const QString &path, const QList<QPair<QString, QString>> &query,
                       bool needsKey) const;

    Settings m_settings;
    std::shared_ptr<bool> m_saidNoKey = std::make_shared<bool>(false);
};

} // namespace velto
