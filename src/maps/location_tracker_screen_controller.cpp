/*
 * Follows one user on a map: the last known position comes from the backend, later ones as frames
 * of a channel topic, and the road route to the destination is asked for again as the position
 * moves. start() runs the base page's load, looks up the destination and subscribes. Frames enter
 * at handleTrackingData() and are applied in completeMove(). The position and the destination may
 * arrive in either order, so both arrivals try the view fit and the route. The inputs must be set
 * before start(), since the topic and both lookups are built from them.
 */
#include "location_tracker_screen_controller.h"

#include "api_service.h"
#include "app_config.h"
#include "future_helper.h"
#include "order/lab_order_api.h"
#include "order/location_api.h"
#include "websocket_service.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QMetaObject>

#include <algorithm>

namespace velto {

namespace {

Q_LOGGING_CATEGORY(lcTracker, "velto.maps")

void sayTracker(const QString &line)
{
    qCInfo(lcTracker).noquote() << redactMapKey(line);
}

// A position from the backend or the channel that the map can take; one console line,
// without the numbers, for one that it cannot.
template <typename Record>
bool usable(const Record &record, const char *what)
{
    // Record needs only latitude and longitude members, so the same check serves LiveLocation and
    // Location.
    if (isUsablePoint(record.latitude, record.longitude))
        return true;
    sayTracker(QStringLiteral("Tracker: %1 is off the earth and was ignored").arg(QLatin1String(what)));
    return false;
}

qint64 monotonicMs()
{
    // The clock starts at the first call, so its values mean something only as differences between
    // two calls.
    static const QElapsedTimer started = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return started.elapsed();
}

QString pointText(double latitude, double longitude)
{
    return QString::number(latitude, 'f', 6) + QStringLiteral(", ") + QString::number(longitude, 'f', 6);
}

} // namespace

LocationTrackerScreenController::LocationTrackerScreenController(QObject *parent)
    : RecordScreenController(QString(), QString(), QString(), parent), m_now(&monotonicMs)
{
    // One start gives one deferred request. The timeout goes straight to sendRoute(), because the
    // wait that fetchRoute() checks for is already over.
    m_routeTimer.setSingleShot(true);
    connect(&m_routeTimer, &QTimer::timeout, this, &LocationTrackerScreenController::sendRoute);
}

// A negative interval becomes 0, which lets each request out at once, and an empty function brings
// back the monotonic clock. A wait that is already running keeps its old length.
void LocationTrackerScreenController::setRouteInterval(int ms, std::function<qint64()> nowMs)
{
    m_routeIntervalMs = std::max(0, ms);
    m_now = nowMs ? std::move(nowMs) : std::function<qint64()>(&monotonicMs);
}

LocationTrackerScreenController::~LocationTrackerScreenController()
{
    // The channel stays open; only this page's topic goes.
    if (m_subscribed && m_channel)
        m_channel->unsubscribeFromTopic(topic());
}

// topic() is built from this id at each call, so the id must not change while subscribed: the
// destructor and the reconnect check would name a different topic from the one taken.
void LocationTrackerScreenController::setUserId(const QString &id)
{
    if (id == m_userId)
        return;
    m_userId = id;
    emit inputChanged();
}

void LocationTrackerScreenController::setEntity(const QString &entity)
{
    if (entity == m_entity)
        return;
    m_entity = entity;
    emit inputChanged();
}

void LocationTrackerScreenController::setEntityId(const QString &id)
{
    if (id == m_entityId)
        return;
    m_entityId = id;
    emit inputChanged();
}

// The pointer is only watched, not owned. start() falls back to the app's channel when it is null.
void LocationTrackerScreenController::setChannel(WebSocketService *channel)
{
    m_channel = channel;
}

void LocationTrackerScreenController::setMapsSettings(const MapsWebClient::Settings &settings)
{
    m_maps = MapsWebClient(settings);
    // Keeps start() from replacing these settings with the configured ones.
    m_mapsSet = true;
}

double LocationTrackerScreenController::currentHeading() const
{
    return m_current && m_current->heading ? *m_current->heading : qQNaN();
}

QString LocationTrackerScreenController::currentText() const
{
    return m_current ? pointText(m_current->latitude, m_current->longitude) : QString();
}

QString LocationTrackerScreenController::destinationText() const
{
    return m_destination ? pointText(m_destination->latitude, m_destination->longitude) : QString();
}

QString LocationTrackerScreenController::tileUrl() const
{
    return AppConfig::instance().get(QStringLiteral("MAP_TILE_URL")).value_or(QString()).trimmed();
}

void LocationTrackerScreenController::start()
{
    // A second run would connect the reconnect handler twice and repeat the lookups.
    if (started())
        return;
    // The maps client has to be ready before the loads below, whose answers can lead to a
    // directions request.
    if (!m_mapsSet)
        m_maps = MapsWebClient(MapsWebClient::configured());
    if (!m_channel)
        m_channel = WebSocketService::instance();

    RecordScreenController::start(); // the last known position
    fetchDestinationLocation();

    // A channel that was closed and opened again (the application paused and resumed)
    // has forgotten the topic: take it up again once it is connected.
    connect(m_channel, &WebSocketService::connectedChanged, this, [this] {
        // During the first connect m_subscribed is still false, so this handler stays out of the
        // way and the code below subscribes. Later the flag must be cleared first, or
        // initializeTracking() would return at once.
        if (m_subscribed && m_channel->isConnected() && !m_channel->subscribedTopics().contains(topic())) {
            m_subscribed = false;
            initializeTracking();
        }
    });
    if (m_channel->isConnected()) {
        initializeTracking();
    } else {
        continueWith(
            m_channel->connect(), this, [this] { initializeTracking(); },
            [this](const std::exception &e) {
                sayTracker(QStringLiteral("WebSocket connect failed: ") + QString::fromUtf8(e.what()));
                // Subscribing after a failed connect also sets m_subscribed, without which the
                // handler above would ignore a later connection.
                initializeTracking();
            });
    }
}

QFuture<RecordLoad> LocationTrackerScreenController::fetch()
{
    return LocationApi(ApiService(), &AppConfig::instance())
        .getLocation(m_userId)
        .then([this](const ApiResponse<LiveLocation> &answer) {
            // A failed answer changes nothing: the page waits on for the first frame.
            if (!answer.success || (answer.data && !usable(*answer.data, "the last known position")))
                return RecordLoad::nothing();
            // The change is handed to the base as a function instead of being made here. For a
            // successful answer without data, location is empty: setCurrent() then clears the
            // position and fetchRoute() returns without asking.
            const auto take = [this, location = answer.data] {
                setCurrent(location);
                fetchRoute();
            };
            return answer.data ? RecordLoad::record(take) : RecordLoad::cleared(take);
        })
        .onFailed([](const std::exception &) { return RecordLoad::nothing(); });
}

void LocationTrackerScreenController::fetchDestinationLocation()
{
    if (m_entity != QLatin1String("LAB_ORDER"))
        return;
    continueWith(LabOrderApi(ApiService(), &AppConfig::instance()).getCustomerLocation(m_entityId), this,
                 [this](const ApiResponse<Location> &answer) {
                     if (!answer.success)
                         return;
                     if (answer.data && !usable(*answer.data, "the destination"))
                         return;
                     // A successful answer without data empties the destination as well, and
                     // fetchRoute() then has nothing to ask.
                     m_destination = answer.data;
                     emit destinationChanged();
                     maybeFit();
                     fetchRoute();
                 });
}

void LocationTrackerScreenController::initializeTracking()
{
    if (m_subscribed || !m_channel)
        return;
    m_subscribed = true;
    // The channel can outlive this page and still hold the callback, so the callback checks a
    // guarded pointer instead of using this directly.
    QPointer<LocationTrackerScreenController> self(this);
    m_channel->subscribeToTopic(topic(), false, [self](const LiveLocation &location) {
        if (self)
            self->handleTrackingData(location);
    });
}

// If frames A, B and C arrive before the event loop turns, A is queued, B waits and C replaces B.
// completeMove() applies A, then passes C back here. B is never shown, and the route is asked for
// only after C.
void LocationTrackerScreenController::handleTrackingData(const LiveLocation &location)
{
    if (!usable(location, "a tracking frame's position"))
        return;
    if (m_isMoving) {
        m_pendingLocation = location;
        return;
    }
    m_isMoving = true;
    // The move completes right after this call has returned: frames that arrive meanwhile
    // wait as the pending one.
    QMetaObject::invokeMethod(
        this, [this, location] { completeMove(location); }, Qt::QueuedConnection);
}

void LocationTrackerScreenController::completeMove(const LiveLocation &location)
{
    // Must be cleared before the pending frame is handed on: handleTrackingData() would otherwise
    // store that frame as pending again, with no queued call left to apply it.
    m_isMoving = false;
    setCurrent(location);
    pushed();
    if (m_pendingLocation) {
        // Copied out first, because reset() destroys the stored frame.
        const LiveLocation next = *m_pendingLocation;
        m_pendingLocation.reset();
        handleTrackingData(next);
    } else {
        maybeFetchRoute();
    }
}

void LocationTrackerScreenController::setCurrent(const std::optional<LiveLocation> &location)
{
    // Listeners hear of the new position before the view is asked to fit it.
    m_current = location;
    emit currentChanged();
    maybeFit();
}

void LocationTrackerScreenController::maybeFit()
{
    // Once for the first position, once more when both are known: later moves leave the
    // user's view alone.
    if (m_current && m_destination && !m_fittedBoth) {
        // Setting both flags means that a destination known before the first position leads to a
        // single fit, with no later one for the position alone.
        m_fittedBoth = m_fittedCurrent = true;
        emit fitRequested({geoPointMap({m_current->latitude, m_current->longitude}),
                           geoPointMap({m_destination->latitude, m_destination->longitude})});
    } else if (m_current && !m_fittedCurrent) {
        m_fittedCurrent = true;
        emit fitRequested({geoPointMap({m_current->latitude, m_current->longitude})});
    }
}

void LocationTrackerScreenController::maybeFetchRoute()
{
    if (m_current && m_destination)
        fetchRoute();
}

void LocationTrackerScreenController::fetchRoute()
{
    if (!m_current || !m_destination)
        return;
    // At most one request per interval: a position that comes sooner is asked for when the
    // interval ends, with whatever position is newest by then.
    const qint64 now = m_now();
    // With an interval of 5000, a request at 10000 and a position at 12000, the timer is set for
    // 3000 ms. A position at 14000 finds it running and changes nothing, and at 15000 sendRoute()
    // reads the newest position. The clamp limits the wait if a supplied clock steps back: at 9000
    // the sum gives 6000, cut to 5000.
    if (m_routeAskedAt && now - *m_routeAskedAt < m_routeIntervalMs) {
        if (!m_routeTimer.isActive())
            m_routeTimer.start(
                int(std::clamp<qint64>(m_routeIntervalMs - (now - *m_routeAskedAt), 0, m_routeIntervalMs)));
        return;
    }
    sendRoute();
}

void LocationTrackerScreenController::sendRoute()
{
    // fetchRoute() can get here with the timer still active once the interval has passed. Left
    // running, it would send a second request right after this one.
    m_routeTimer.stop();
    // The position may have been cleared while the timer ran. Returning before the time is noted
    // leaves the interval unused.
    if (!m_current || !m_destination)
        return;
    // Counted from the asking, not the answer, so a failed request also holds back the next one.
    m_routeAskedAt = m_now();
    const GeoPoint origin = normalizedPoint(m_current->latitude, m_current->longitude);
    const GeoPoint destination = normalizedPoint(m_destination->latitude, m_destination->longitude);
    // If request 2 goes out before request 1 is answered, the counter is 2 and the answer carrying
    // 1 is dropped.
    const quint64 generation = ++m_routeGeneration;
    continueWith(
        m_maps.directions(origin, destination), this,
        [this, generation](const RouteAnswer &answer) {
            // A route for an older position that arrives late would replace a newer one.
            if (generation != m_routeGeneration)
                return;
            // A refused or empty answer leaves the previous texts and line on show.
            if (answer.status != QLatin1String("OK")) {
                sayTracker(QStringLiteral("Directions API error: ") + answer.status);
                return;
            }
            if (!answer.hasLeg)
                return;
            // The texts are replaced even when the new ones are absent, while an empty path keeps
            // the old line.
            m_distanceText = answer.distanceText;
            m_durationText = answer.durationText;
            if (!answer.path.isEmpty())
                m_route = answer.path;
            emit routeChanged();
        },
        [](const std::exception &e) {
            sayTracker(QStringLiteral("Error fetching route: ") + QString::fromUtf8(e.what()));
        });
}

void LocationTrackerScreenController::toggleFullScreen()
{
    m_isFullScreen = !m_isFullScreen;
    emit fullScreenChanged();
}

} // namespace velto
