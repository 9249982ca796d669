/*
 * Lets the user choose a point on a map, starting from given coordinates, the device's position or
 * a lookup by IP address, and finds an address text for it. start() sets up the maps client and
 * picks the first point; later ones come from pick() or a chosen search suggestion. Most points
 * pass through updateLocation(), which selects the point and then looks up its address. Replies
 * can arrive late, so address replies are compared with m_selected and suggestion replies with
 * m_suggestionGeneration before they are used.
 */
#include "address_picker_screen_controller.h"

#include "app_config.h"
#include "future_helper.h"
#include "log_masking.h"
#include "position_provider.h"
#include "widget_helper.h"

#include <QLoggingCategory>

#include <cmath>

namespace velto {

namespace {

Q_LOGGING_CATEGORY(lcPicker, "velto.maps")

void sayPicker(const QString &line)
{
    // Error texts from the services are logged through here as well, so the map key is redacted at
    // this one place for every such line.
    qCInfo(lcPicker).noquote() << redactMapKey(line);
}

// The IP service's answers (a position, the address it came from): off unless switched on.
Q_LOGGING_CATEGORY(lcPickerBody, "velto.maps.body", QtInfoMsg)

} // namespace

AddressPickerScreenController::AddressPickerScreenController(QObject *parent)
    : QObject(parent), m_positions(new PositionProvider(this))
{
    // Single shot, so that a pause in typing leads to one request. setSearchText() restarts the
    // 800 ms with each change: texts typed at 0, 300 and 600 ms cause one fetch at about 1400 ms.
    m_searchTimer.setSingleShot(true);
    m_searchTimer.setInterval(800);
    connect(&m_searchTimer, &QTimer::timeout, this, &AddressPickerScreenController::fetchSuggestions);
}

AddressPickerScreenController::~AddressPickerScreenController() = default;

std::optional<double> AddressPickerScreenController::numberOf(const QVariant &value)
{
    // Null is turned away before the conversion, so that an absent coordinate cannot be read as 0.
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    bool ok = false;
    const double number = value.toDouble(&ok);
    // NaN and the infinities count as absent: normalising cannot make a place of them.
    return ok && std::isfinite(number) ? std::optional<double>(number) : std::nullopt;
}

void AddressPickerScreenController::setLatitude(const QVariant &latitude)
{
    m_inputLatitude = latitude;
    emit inputChanged();
}

void AddressPickerScreenController::setLongitude(const QVariant &longitude)
{
    m_inputLongitude = longitude;
    emit inputChanged();
}

QString AddressPickerScreenController::title() const
{
    // Only the latitude decides, as the form hands both or neither.
    return numberOf(m_inputLatitude) ? QStringLiteral("Change Location") : QStringLiteral("Pick a Location");
}

QVariantList AddressPickerScreenController::suggestions() const
{
    QVariantList out;
    for (const PlaceSuggestion &s : m_suggestions)
        out.append(QVariantMap{{QStringLiteral("description"), s.description}, {QStringLiteral("placeId"), s.placeId}});
    return out;
}

QString AddressPickerScreenController::tileUrl() const
{
    return AppConfig::instance().get(QStringLiteral("MAP_TILE_URL")).value_or(QString()).trimmed();
}

void AddressPickerScreenController::setMapsSettings(const MapsWebClient::Settings &settings)
{
    // Settings given before start() are kept, since m_mapsSet stops start() from replacing them
    // with the configured ones.
    m_maps = MapsWebClient(settings);
    m_mapsSet = true;
}

void AddressPickerScreenController::setLoading(bool on)
{
    if (on == m_isLoading)
        return;
    m_isLoading = on;
    emit loadingChanged();
}

void AddressPickerScreenController::start()
{
    if (m_started)
        return;
    // The client is set up before a point is chosen, because updateLocation() sends an address
    // request at once. Both coordinates are needed to skip the position lookup; one alone counts
    // as none.
    m_started = true;
    if (!m_mapsSet)
        m_maps = MapsWebClient(MapsWebClient::configured());
    const auto lat = numberOf(m_inputLatitude);
    const auto lng = numberOf(m_inputLongitude);
    if (lat && lng)
        updateLocation(normalizedPoint(*lat, *lng));
    else
        getCurrentLocation();
}

void AddressPickerScreenController::getCurrentLocation()
{
    setLoading(true);
    sayPicker(QStringLiteral("Getting current location on init"));
    sayPicker(QStringLiteral("Asking the device for its current position"));
    // The way out for a failed position request and for an unusable point. The closing step runs
    // whether or not the IP lookup found a place, so the user is asked to enable location services
    // in both cases, and loading ends only then.
    const auto fallBack = [this](const QString &error) {
        sayPicker(QStringLiteral("Error getting location: ") + error);
        sayPicker(QStringLiteral("Falling back to IP-based location on desktop"));
        getDesktopFallbackLocation([this] {
            promptEnableLocation();
            setLoading(false);
        });
    };
    continueWith(
        m_positions->currentPosition(m_positionTimeoutMs), this,
        [this, fallBack](const PositionFix &fix) {
            // A source that answers nonsense is as good as none.
            if (!isUsablePoint(fix.latitude, fix.longitude)) {
                // Returns without ending the loading state, as the fallback does that when its own
                // request is done.
                fallBack(QStringLiteral("the position source gave a point off the earth"));
                return;
            }
            sayPicker(QStringLiteral("Location retrieved"));
            updateLocation(normalizedPoint(fix.latitude, fix.longitude));
            setLoading(false);
        },
        [fallBack](const std::exception &e) { fallBack(QString::fromUtf8(e.what())); });
}

// Tries to place the point by IP address and then calls then(), also after a bad answer,
// unreadable coordinates or a thrown error. The caller ends its loading state there, so a new
// branch must not return before it.
void AddressPickerScreenController::getDesktopFallbackLocation(std::function<void()> then)
{
    continueWith(
        m_maps.ipLocation(), this,
        [this, then](const IpAnswer &answer) {
            if (!answer.success) {
                sayPicker(QStringLiteral("IP location service answered %1").arg(answer.status));
                if (lcPickerBody().isDebugEnabled())
                    qCDebug(lcPickerBody).noquote() << QStringLiteral("IP location service answered %1: %2")
                                                           .arg(answer.status)
                                                           .arg(maskedBody(answer.body));
            } else if (!answer.latitude || !answer.longitude || !isUsablePoint(*answer.latitude, *answer.longitude)) {
                sayPicker(QStringLiteral("IP location service: the coordinates of its answer could not be read"));
            } else {
                updateLocation(normalizedPoint(*answer.latitude, *answer.longitude));
            }
            then();
        },
        [then](const std::exception &e) {
            sayPicker(QStringLiteral("Failed to get desktop fallback location: ") + QString::fromUtf8(e.what()));
            then();
        });
}

void AddressPickerScreenController::promptEnableLocation()
{
    // After the next frame, and only while the page is still there.
    QMetaObject::invokeMethod(
        this,
        [] {
            WidgetHelper::instance()->showMessageWithIcon(
                QStringLiteral("Please enable location services for accurate results."), QStringLiteral("warning"),
                QStringLiteral("map-pin"));
        },
        Qt::QueuedConnection);
}

void AddressPickerScreenController::updateLocation(const GeoPoint &point)
{
    // Set before the address request, because the reply is accepted only if its point still equals
    // m_selected.
    m_selected = point;
    emit selectionChanged();
    emit fitRequested({geoPointMap(point)});
    getAddressFromLatLng(point);
}

void AddressPickerScreenController::getAddressFromLatLng(const GeoPoint &point)
{
    const QString query = coordinateText(point.latitude) + QStringLiteral(", ") + coordinateText(point.longitude);
    continueWith(
        m_maps.textSearch(query), this,
        [this, point](const AddressAnswer &answer) {
            // The address of a point left behind would label the new one.
            if (!(point == m_selected))
                return;
            // Without a result the address text stays as it was. A result that has no formatted
            // address is shown as "Unknown location".
            if (answer.status != QLatin1String("OK") || !answer.hasResults)
                return;
            m_selectedAddress = answer.formattedAddress.value_or(QStringLiteral("Unknown location"));
            emit selectionChanged();
        },
        [](const std::exception &e) {
            sayPicker(QStringLiteral("Error fetching address: ") + QString::fromUtf8(e.what()));
        });
}

void AddressPickerScreenController::pick(double latitude, double longitude)
{
    // NaN and infinities are dropped here, as they cannot be normalised into a point; the current
    // selection stays.
    if (!std::isfinite(latitude) || !std::isfinite(longitude))
        return;
    updateLocation(normalizedPoint(latitude, longitude));
}

void AddressPickerScreenController::setSearchText(const QString &text)
{
    if (text == m_searchText)
        return;
    m_searchText = text;
    emit searchTextChanged();
    if (text.trimmed().isEmpty()) {
        m_searchTimer.stop();
        // Clearing the text also outdates a request that is still out; otherwise its reply would
        // bring suggestions back under an empty search field.
        ++m_suggestionGeneration;
        if (!m_suggestions.isEmpty()) {
            m_suggestions.clear();
            emit suggestionsChanged();
        }
        return;
    }
    m_searchTimer.start();
}

void AddressPickerScreenController::fetchSuggestions()
{
    // Each fetch takes a new number and its reply must still match it. If request 4 is out when
    // request 5 starts, the counter is 5 and the reply to 4 is dropped, even if it arrives last.
    const quint64 generation = ++m_suggestionGeneration;
    const auto show = [this, generation](const QList<PlaceSuggestion> &suggestions) {
        if (generation != m_suggestionGeneration)
            return;
        m_suggestions = suggestions;
        emit suggestionsChanged();
    };
    // A failed request shows an empty list, so that suggestions for an earlier text do not remain.
    // It goes through the same number check.
    continueWith(m_maps.autocomplete(m_searchText), this, show, [show](const std::exception &) { show({}); });
}

void AddressPickerScreenController::selectSuggestion(int index)
{
    if (index < 0 || index >= m_suggestions.size())
        return;
    // A copy, so that the choice does not depend on m_suggestions, which a later reply or the
    // clearing below replaces.
    const PlaceSuggestion suggestion = m_suggestions.at(index);
    onPlaceSelected(suggestion);
    QTimer::singleShot(m_clearDelayMs, this, [this] {
        // Raising the number and stopping the timer keep both a reply under way and a pending
        // fetch from refilling the list just emptied. The text is cleared directly, not through
        // setSearchText(), so these steps have to be done here.
        ++m_suggestionGeneration;
        m_searchTimer.stop();
        m_searchText.clear();
        m_suggestions.clear();
        emit searchTextChanged();
        emit suggestionsChanged();
        emit clearSearch();
    });
}

void AddressPickerScreenController::onPlaceSelected(const PlaceSuggestion &suggestion)
{
    // Leaves before loading is switched on, since no request follows that would switch it off.
    if (suggestion.placeId.isEmpty())
        return;
    setLoading(true);
    const QString description = suggestion.description;
    continueWith(
        m_maps.placeDetails(suggestion.placeId), this,
        [this, description](const std::optional<GeoPoint> &location) {
            if (location) {
                // The suggestion's own description serves as the address, so this path sets the
                // selection itself and does not call updateLocation(), whose lookup could replace
                // that text. An older address reply for another point no longer matches m_selected
                // and is dropped.
                m_selectedAddress = description.isEmpty() ? QStringLiteral("Unknown location") : description;
                m_selected = normalizedPoint(location->latitude, location->longitude);
                emit selectionChanged();
                emit fitRequested({geoPointMap(m_selected)});
            }
            // Reached with or without a location; if none was found, the earlier selection and
            // address remain.
            setLoading(false);
        },
        [this](const std::exception &) { setLoading(false); });
}

QVariantMap AddressPickerScreenController::answer() const
{
    // These two keys are the ones LabFormController::takeLocation() reads, so they must be changed
    // together.
    return {{QStringLiteral("latitude"), m_selected.latitude}, {QStringLiteral("longitude"), m_selected.longitude}};
}

void AddressPickerScreenController::confirmSelection()
{
    emit confirmed(answer());
}

} // namespace velto
