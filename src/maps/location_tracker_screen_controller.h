#pragma once

#include "geo_point.h"
#include "maps_web_client.h"
#include "record_screen_controller.h"
#include "shared_records.h"

#include <QPointer>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace velto {

class WebSocketService;

// The tracker page (/track/:userId/:entity/:entityId): the tracked user's last known
// position, the order's customer as the destination ("LAB_ORDER" only), the position frames
// of "/topic/TRACK_<userId>" on the app's channel, and the road distance and time between.
//
// Inputs: userId, entity, entityId (from the route); started once the page is complete.
// The record of the kit's page is the current position: the page loads (waits) until the
// last known position or a first frame has come; a failed or unusable load leaves it
// waiting (or shown), silently, and an answer without a position goes back to waiting.
// State besides the kit's:
//   hasCurrent, currentLatitude, currentLongitude, currentHeading (NaN when absent)
//   hasDestination, destinationLatitude, destinationLongitude
//   currentText, destinationText   "<lat>, <lng>" with six decimals
//   durationText, distanceText     as the directions service words them ("" while unknown)
//   showInfoCard                   a distance or a duration is known
//   route                          the route's line: a list of {latitude, longitude}
//   isFullScreen                   toggleFullScreen() flips it
//   tileUrl                        the map's tile address (MAP_TILE_URL)
// Signals: fitRequested(points) once both positions are known (or the current one alone
// at first), so the map shows them together however late the destination came.
//
// Frames are applied one at a time: a frame that arrives while another is being applied
// waits as the one pending frame (a newer one replaces it). Each applied frame without a
// pending one asks for a new route when the destination is known, at most one request per
// route interval (a later one goes out when the interval ends, for the newest position);
// only the newest route answer is taken. Positions off the earth (from the backend or a
// frame) are dropped with one console line. After the channel comes back connected, the topic is subscribed again
// if the channel no longer holds it. Leaving the page unsubscribes the topic.
// (The base is named with its namespace so that QML tooling sees it as the base.)
class LocationTrackerScreenController : public velto::RecordScreenController
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString userId READ userId WRITE setUserId NOTIFY inputChanged)
    Q_PROPERTY(QString entity READ entity WRITE setEntity NOTIFY inputChanged)
    Q_PROPERTY(QString entityId READ entityId WRITE setEntityId NOTIFY inputChanged)
    Q_PROPERTY(bool hasCurrent READ hasCurrent NOTIFY currentChanged)
    Q_PROPERTY(double currentLatitude READ currentLatitude NOTIFY currentChanged)
    Q_PROPERTY(double currentLongitude READ currentLongitude NOTIFY currentChanged)
    Q_PROPERTY(double currentHeading READ currentHeading NOTIFY currentChanged)
    Q_PROPERTY(QString currentText READ currentText NOTIFY currentChanged)
    Q_PROPERTY(bool hasDestination READ hasDestination NOTIFY destinationChanged)
    Q_PROPERTY(double destinationLatitude READ destinationLatitude NOTIFY destinationChanged)
    Q_PROPERTY(double destinationLongitude READ destinationLongitude NOTIFY destinationChanged)
    Q_PROPERTY(QString destinationText READ destinationText NOTIFY destinationChanged)
    Q_PROPERTY(QString durationText READ durationText NOTIFY routeChanged)
    Q_PROPERTY(QString distanceText READ distanceText NOTIFY routeChanged)
    Q_PROPERTY(bool showInfoCard READ showInfoCard NOTIFY routeChanged)
    Q_PROPERTY(QVariantList route READ route NOTIFY routeChanged)
    Q_PROPERTY(bool isFullScreen READ isFullScreen NOTIFY fullScreenChanged)
    Q_PROPERTY(QString tileUrl READ tileUrl CONSTANT)

public:
    explicit LocationTrackerScreenController(QObject *parent = nullptr);
    ~LocationTrackerScreenController() override;

    QString userId() const { return m_userId; }
    void setUserId(const QString &id);
    QString entity() const { return m_entity; }
    void setEntity(const QString &entity);
    QString entityId() const { return m_entityId; }
    void setEntityId(const QString &id);

    bool hasCurrent() const { return m_current.has_value(); }
    double currentLatitude() const { return m_current ? m_current->latitude : qQNaN(); }
    double currentLongitude() const { return m_current ? m_current->longitude : qQNaN(); }
    double currentHeading() const;
    QString currentText() const;
    bool hasDestination() const { return m_destination.has_value(); }
    double destinationLatitude() const { return m_destination ? m_destination->latitude : qQNaN(); }
    double destinationLongitude() const { return m_destination ? m_destination->longitude : qQNaN(); }
    QString destinationText() const;
    QString durationText() const { return m_durationText.value_or(QString()); }
    QString distanceText() const { return m_distanceText.value_or(QString()); }
    bool showInfoCard() const { return m_durationText.has_value() || m_distanceText.has_value(); }
    QVariantList route() const { return geoPointMaps(m_route); }
    bool isFullScreen() const { return m_isFullScreen; }
    QString tileUrl() const;

    // The channel to follow (tests hand their own; default the app's one). Before start().
    void setChannel(WebSocketService *channel);
    // The maps client's settings (default: the configuration's when started).
    void setMapsSettings(const MapsWebClient::Settings &settings);
    // The least time between two directions requests and the monotonic clock (ms) that
    // measures it; tests shorten the one and hand their own other.
    void setRouteInterval(int ms, std::function<qint64()> nowMs = {});
    static constexpr int kDefaultRouteIntervalMs = 5000;

    // The load of the last known position, the destination and the channel; once.
    void start() override;
    Q_INVOKABLE void toggleFullScreen();
    // One position of the topic; runs on the UI thread.
    void handleTrackingData(const LiveLocation &location);

    QString topic() const { return QStringLiteral("/topic/TRACK_") + m_userId; }

signals:
    void inputChanged();
    void currentChanged();
    void destinationChanged();
    void routeChanged();
    void fullScreenChanged();
    void fitRequested(const QVariantList &points);

protected:
    QFuture<RecordLoad> fetch() override;
    bool takeRecord(const QVariant &) override { return false; }
    QVariant record() const override { return {}; }

private:
    void fetchDestinationLocation();
    void initializeTracking();
    void maybeFetchRoute();
    void fetchRoute();
    void sendRoute();
    void completeMove(const LiveLocation &location);
    void setCurrent(const std::optional<LiveLocation> &location);
    void maybeFit();

    QString m_userId;
    QString m_entity;
    QString m_entityId;
    std::optional<LiveLocation> m_current;
    std::optional<Location> m_destination;
    std::optional<QString> m_distanceText;
    std::optional<QString> m_durationText;
    QList<GeoPoint> m_route;
    bool m_isMoving = false;
    std::optional<LiveLocation> m_pendingLocation;
    bool m_isFullScreen = false;
    bool m_fittedCurrent = false;
    bool m_fittedBoth = false;
    quint64 m_routeGeneration = 0;
    int m_routeIntervalMs = kDefaultRouteIntervalMs;
    std::function<qint64()> m_now;
    std::optional<qint64> m_routeAskedAt;
    QTimer m_routeTimer;
    QPointer<WebSocketService> m_channel;
    bool m_subscribed = false;
    MapsWebClient m_maps{MapsWebClient::Settings{}};
    bool m_mapsSet = false;
};

} // namespace velto
