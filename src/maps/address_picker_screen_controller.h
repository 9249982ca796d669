#pragma once

#include "geo_point.h"
#include "maps_web_client.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QTimer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace velto {

class PositionProvider;

// The address picker: a point chosen by a place search, a click on the map or the device's
// own position (the IP location service when the device has none), answered as
// {"latitude", "longitude"}.
//
// Inputs: latitude, longitude (numbers, each may be undefined); started once complete.
// State:
//   title              "Change Location" when a latitude was given, else "Pick a Location"
//   selectedLatitude, selectedLongitude, selectedAddress, loading
//   searchText         the search field's text; suggestions follow 800 ms after the last change
//   suggestions        list of {description, placeId}
//   tileUrl            the map's tile address (MAP_TILE_URL)
// Commands: getCurrentLocation() (the locate button), pick(latitude, longitude) (the map),
//   selectSuggestion(index), confirmSelection(), answer().
// Signals: confirmed(answer), clearSearch() 200 ms after a suggestion was taken (the field
//   empties and lets go of the focus), fitRequested(points) when the selection moves.
// Only the newest suggestions are shown, and an address is taken only while its point is
// still the selected one.
class AddressPickerScreenController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QVariant latitude READ latitude WRITE setLatitude NOTIFY inputChanged)
    Q_PROPERTY(QVariant longitude READ longitude WRITE setLongitude NOTIFY inputChanged)
    Q_PROPERTY(QString title READ title NOTIFY inputChanged)
    Q_PROPERTY(double selectedLatitude READ selectedLatitude NOTIFY selectionChanged)
    Q_PROPERTY(double selectedLongitude READ selectedLongitude NOTIFY selectionChanged)
    Q_PROPERTY(QString selectedAddress READ selectedAddress NOTIFY selectionChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(QVariantList suggestions READ suggestions NOTIFY suggestionsChanged)
    Q_PROPERTY(QString tileUrl READ tileUrl CONSTANT)

public:
    explicit AddressPickerScreenController(QObject *parent = nullptr);
    ~AddressPickerScreenController() override;

    QVariant latitude() const { return m_inputLatitude; }
    void setLatitude(const QVariant &latitude);
    QVariant longitude() const { return m_inputLongitude; }
    void setLongitude(const QVariant &longitude);
    QString title() const;
    double selectedLatitude() const { return m_selected.latitude; }
    double selectedLongitude() const { return m_selected.longitude; }
    QString selectedAddress() const { return m_selectedAddress; }
    bool loading() const { return m_isLoading; }
    QString searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
    QVariantList suggestions() const;
    QString tileUrl() const;

    // Tests shorten the waits and hand their own services.
    void setSearchDelay(int ms) { m_searchTimer.setInterval(ms); }
    void setClearDelay(int ms) { m_clearDelayMs = ms; }
    void setMapsSettings(const MapsWebClient::Settings &settings);
    void setPositionTimeout(int ms) { m_positionTimeoutMs = ms; }

    Q_INVOKABLE void start();
    Q_INVOKABLE void getCurrentLocation();
    Q_INVOKABLE void pick(double latitude, double longitude);
    Q_INVOKABLE void selectSuggestion(int index);
    Q_INVOKABLE QVariantMap answer() const;
    Q_INVOKABLE void confirmSelection();

    void classBegin() override {}
    void componentComplete() override { start(); }

signals:
    void inputChanged();
    void selectionChanged();
    void loadingChanged();
    void searchTextChanged();
    void suggestionsChanged();
    void confirmed(const QVariantMap &answer);
    void clearSearch();
    void fitRequested(const QVariantList &points);

private:
    static std::optional<double> numberOf(const QVariant &value);
    void getDesktopFallbackLocation(std::function<void()> then);
    void promptEnableLocation();
    void updateLocation(const GeoPoint &point);
    void getAddressFromLatLng(const GeoPoint &point);
    void onPlaceSelected(const PlaceSuggestion &suggestion);
    void fetchSuggestions();
    void setLoading(bool on);

    QVariant m_inputLatitude;
    QVariant m_inputLongitude;
    bool m_started = false;
    GeoPoint m_selected{28.6139, 77.209};
    QString m_selectedAddress = QStringLiteral("Select an address");
    bool m_isLoading = false;
    QString m_searchText;
    QList<PlaceSuggestion> m_suggestions;
    quint64 m_suggestionGeneration = 0;
    QTimer m_searchTimer;
    int m_clearDelayMs = 200;
    int m_positionTimeoutMs = 15000;
    MapsWebClient m_maps{MapsWebClient::Settings{}};
    bool m_mapsSet = false;
    PositionProvider *m_positions;
};

} // namespace velto
