/*
 * Sends GET requests to the maps web services and to an IP location service, and turns their JSON
 * answers into small value types. Each public request method hands a path and query to get(),
 * which checks, builds, logs and sends, then chains a continuation that parses the finished Reply.
 * Failures travel as exceptions inside the returned future, while missing or mistyped fields just
 * leave parts of the answer empty. The continuations capture nothing of the client, so it may be
 * gone before the answer arrives.
 */
#include "maps_web_client.h"

#include "app_config.h"
#include "json_limits.h"
#include "log_masking.h"
#include "polyline_decoder.h"
#include "url_encoding.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPromise>
#include <QRegularExpression>
#include <QThread>

#include <nlohmann/json.hpp>

#include <cmath>
#include <stdexcept>

namespace velto {

namespace {

Q_LOGGING_CATEGORY(lcMaps, "velto.maps")
// Addresses with their query values (places searched): off unless switched on.
Q_LOGGING_CATEGORY(lcMapsBody, "velto.maps.body", QtInfoMsg)

void sayPlaces(const QString &line)
{
    // Masking sits here so that no caller has to remember it; a line written straight to a
    // category, like the debug one in get(), has to mask for itself.
    qCInfo(lcMaps).noquote() << redactMapKey(line);
}

// One plain network access for these services, apart from the backend's.
QNetworkAccessManager *network()
{
    // Built on first use as a child of the application object, so that first call has to come from
    // the application's thread, and so do later ones: a network manager serves only the thread it
    // lives in.
    static QNetworkAccessManager *manager = [] {
        auto *m = new QNetworkAccessManager(QCoreApplication::instance());
        // Redirects are followed, but not from https down to http, so a request that began
        // encrypted stays encrypted on later hops.
        m->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
        return m;
    }();
    return manager;
}

std::runtime_error failure(const QString &text)
{
    return std::runtime_error(redactMapKey(text).toStdString());
}

// Reads object[outer][inner] as text. {"distance": {"text": "5 km"}} gives "5 km", while
// {"distance": "5 km"} gives nothing. It uses find() because operator[] on a const object must not
// be given an absent key.
std::optional<QString> textAt(const Json &object, const char *outer, const char *inner)
{
    if (!object.is_object())
        return std::nullopt;
    const auto o = object.find(outer);
    if (o == object.end() || !o->is_object())
        return std::nullopt;
    const auto i = o->find(inner);
    if (i == o->end() || !i->is_string())
        return std::nullopt;
    return QString::fromStdString(i->get<std::string>());
}

// Empty when the document is not an object or has no text status, which directions() then treats
// like any status other than "OK".
QString statusOf(const Json &json)
{
    if (json.is_object()) {
        const auto s = json.find("status");
        if (s != json.end() && s->is_string())
            return QString::fromStdString(s->get<std::string>());
    }
    return {};
}

// Parsing reports bad input as a discarded value, which must not be read further. The throw
// happens inside a continuation, so it becomes the failure of the caller's future.
Json decoded(const QByteArray &body)
{
    Json json = parseOutsideJson(body);
    if (json.is_discarded())
        throw std::runtime_error("the answer is not JSON");
    return json;
}

// A value written as text and read back as a number: 28.61 and "28.61" both read;
// "nan" and "inf" do not (QString::toDouble would take them).
std::optional<double> numberOf(const Json &object, const char *key)
{
    const auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return std::nullopt;
    const QString text = it->is_string() ? QString::fromStdString(it->get<std::string>())
                                         : QString::fromStdString(it->dump());
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

} // namespace

QString redactMapKey(QString text)
{
    // The value runs up to the next &, #, quote or space, and group 1 keeps the name as written:
    // "?key=abc&language=en" becomes "?key=***&language=en". The word boundary leaves "monkey=1"
    // alone.
    static const QRegularExpression key(QStringLiteral("\\b(key=)[^&\\s#\"']*"),
                                        QRegularExpression::CaseInsensitiveOption);
    return text.replace(key, QStringLiteral("\\1***"));
}

bool isSafeMapsAddress(const QUrl &url)
{
    const QString host = url.host();
    const bool loopback = host == QLatin1String("127.0.0.1") || host == QLatin1String("localhost") ||
                          host == QLatin1String("::1");
    return url.scheme() == QLatin1String("https") || (url.scheme() == QLatin1String("http") && loopback);
}

// An absent setting becomes an empty key or an empty address, which get() refuses later. The
// values are copied here, so a client does not notice configuration changes made after it was
// built.
MapsWebClient::Settings MapsWebClient::configured()
{
    const AppConfig &config = AppConfig::instance();
    Settings settings;
    settings.key = config.get(QStringLiteral("GOOGLE_MAP_API_KEY")).value_or(QString()).trimmed();
    settings.servicesBase = QUrl(config.get(QStringLiteral("MAPS_API_URL")).value_or(QString()).trimmed());
    settings.ipLocation = QUrl(config.get(QStringLiteral("IP_LOCATION_URL")).value_or(QString()).trimmed());
    return settings;
}

MapsWebClient::MapsWebClient(Settings settings) : m_settings(std::move(settings)) {}

// Refusals also come back through the future, already finished when it is returned. An HTTP error
// such as 404 is not a failure at this level: it yields a Reply with that status.
QFuture<MapsWebClient::Reply> MapsWebClient::get(const QUrl &base, const QString &path,
                                                 const QList<QPair<QString, QString>> &query, bool needsKey) const
{
    QPromise<Reply> promise;
    QFuture<Reply> future = promise.future();
    promise.start();
    // An exception alone does not complete the future; without finish() its continuations would
    // never run.
    const auto refuse = [&promise](const QString &why) {
        promise.setException(std::make_exception_ptr(failure(why)));
        promise.finish();
    };
    if (needsKey && m_settings.key.isEmpty()) {
        // The flag is behind a shared pointer so that this const method can set it and copies of a
        // client share it: the line is printed once for all of them.
        if (!*m_saidNoKey)
            sayPlaces(QStringLiteral("Maps: GOOGLE_MAP_API_KEY is not set, the maps services are not asked"));
        *m_saidNoKey = true;
        refuse(QStringLiteral("the maps key is not set"));
        return future;
    }
    // The key rides in the query: never over plain http to another computer.
    if (!base.isValid() || base.host().isEmpty() || !isSafeMapsAddress(base)) {
        sayPlaces(QStringLiteral("Maps: the service address must be https, nothing was sent"));
        refuse(QStringLiteral("the service address must be https"));
        return future;
    }

    QString target = base.toString(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::StripTrailingSlash) + path;
    QStringList pairs;
    for (const auto &[name, value] : query)
        pairs << queryValue(name) + QLatin1Char('=') + queryValue(value);
    if (needsKey)
        pairs << QStringLiteral("key=") + queryValue(m_settings.key);
    if (!pairs.isEmpty())
        target += QLatin1Char('?') + pairs.join(QLatin1Char('&'));
    // The text is already percent-encoded and has to be read as such. Strict mode rejects a
    // malformed address instead of repairing it into a different one.
    const QUrl url = QUrl::fromEncoded(target.toUtf8(), QUrl::StrictMode);

    // A plain request: none of the backend's headers (token, device id) go to a third party.
    QNetworkRequest request(url);
    request.setRawHeader("Accept", "application/json");
    // The query holds positions and searched places: masked here, positions masked even
    // in the detailed line.
    sayPlaces(QStringLiteral("Maps request: GET ") + maskedUrl(url, true));
    if (lcMapsBody().isDebugEnabled())
        qCDebug(lcMapsBody).noquote() << redactMapKey(QStringLiteral("Maps address: ") + maskedUrl(url, false));
    QNetworkReply *reply = network()->get(request);
    // QPromise cannot be copied, so it moves to the heap, where the handler keeps it alive until
    // the reply finishes. The future taken earlier stays attached, but refuse() must not be called
    // from here on, as it refers to the emptied local.
    auto shared = std::make_shared<QPromise<Reply>>(std::move(promise));
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, shared] {
        // Deferred because the reply is the sender of the running signal and is still read below.
        reply->deleteLater();
        const QVariant statusAttribute = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        // No status means no HTTP answer came at all, such as a failed lookup or a refused
        // connection. The error text may quote the address, hence the masking.
        if (!statusAttribute.isValid()) {
            const QString error = withUrlMasked(reply->errorString(), reply->url());
            sayPlaces(QStringLiteral("Maps error: ") + error);
            shared->setException(std::make_exception_ptr(failure(error)));
        } else {
            Reply answer{statusAttribute.toInt(), reply->readAll()};
            sayPlaces(QStringLiteral("Maps response: %1 %2").arg(answer.status).arg(maskedUrl(reply->url(), true)));
            shared->addResult(answer);
        }
        // Comes after the result or exception is stored, since finishing starts the continuations,
        // normally right here in this thread.
        shared->finish();
    });
    return future;
}

QFuture<RouteAnswer> MapsWebClient::directions(const GeoPoint &origin, const GeoPoint &destination) const
{
    const auto pair = [](const GeoPoint &p) {
        return coordinateText(p.latitude) + QLatin1Char(',') + coordinateText(p.longitude);
    };
    return get(m_settings.servicesBase, QStringLiteral("/maps/api/directions/json"),
               {{QStringLiteral("origin"), pair(origin)}, {QStringLiteral("destination"), pair(destination)}}, true)
        .then([](const Reply &reply) {
            const Json json = decoded(reply.body);
            RouteAnswer answer;
            answer.status = statusOf(json);
            // A status such as ZERO_RESULTS is an answer, not an error: the caller gets it with no
            // path and no leg. Passing this test also proves the document is an object.
            if (answer.status != QLatin1String("OK"))
                return answer;
            const auto routes = json.find("routes");
            if (routes == json.end() || !routes->is_array() || routes->empty() || !(*routes)[0].is_object())
                return answer;
            const Json &route = (*routes)[0];
            // The line and the leg are read independently, so a route without a usable line can
            // still give its distance and duration.
            if (const auto line = textAt(route, "overview_polyline", "points")) {
                bool complete = false;
                answer.path = decodePolyline(*line, &complete);
                if (!complete)
                    sayPlaces(QStringLiteral("Directions: the route's line is cut at its first unreadable point"));
            }
            const auto legs = route.find("legs");
            if (legs == route.end() || !legs->is_array() || legs->empty())
                return answer;
            // The query names no waypoints, so the first leg covers the whole route. hasLeg says
            // only that an entry exists; either text may still be absent.
            const Json &leg = (*legs)[0];
            answer.hasLeg = true;
            answer.distanceText = textAt(leg, "distance", "text");
            answer.durationText = textAt(leg, "duration", "text");
            return answer;
        });
}

QFuture<QList<PlaceSuggestion>> MapsWebClient::autocomplete(const QString &input) const
{
    return get(m_settings.servicesBase, QStringLiteral("/maps/api/place/autocomplete/json"),
               {{QStringLiteral("input"), input},
                {QStringLiteral("language"), QStringLiteral("en")},
                {QStringLiteral("components"), QStringLiteral("country:in")}},
               true)
        .then([](const Reply &reply) {
            const Json json = decoded(reply.body);
            QList<PlaceSuggestion> suggestions;
            // Both branches yield an iterator of the same document, because the library throws
            // when iterators of different values are compared.
            const auto predictions = json.is_object() ? json.find("predictions") : json.end();
            if (predictions == json.end() || !predictions->is_array())
                return suggestions;
            for (const Json &p : *predictions) {
                if (!p.is_object())
                    continue;
                PlaceSuggestion s;
                if (const auto d = p.find("description"); d != p.end() && d->is_string())
                    s.description = QString::fromStdString(d->get<std::string>());
                if (const auto id = p.find("place_id"); id != p.end() && id->is_string())
                    s.placeId = QString::fromStdString(id->get<std::string>());
                // An entry lacking a description or id is still added with that field empty, so
                // callers have to expect an empty placeId.
                suggestions.append(s);
            }
            return suggestions;
        });
}

QFuture<std::optional<GeoPoint>> MapsWebClient::placeDetails(const QString &placeId) const
{
    return get(m_settings.servicesBase, QStringLiteral("/maps/api/place/details/json"),
               {{QStringLiteral("placeid"), placeId}}, true)
        .then([](const Reply &reply) -> std::optional<GeoPoint> {
            const Json json = decoded(reply.body);
            if (!json.is_object())
                return std::nullopt;
            const auto result = json.find("result");
            if (result == json.end() || !result->is_object())
                return std::nullopt;
            const auto geometry = result->find("geometry");
            if (geometry == result->end() || !geometry->is_object())
                return std::nullopt;
            const auto location = geometry->find("location");
            if (location == geometry->end() || !location->is_object())
                return std::nullopt;
            const auto lat = location->find("lat");
            const auto lng = location->find("lng");
            // Only JSON numbers count here, unlike numberOf(): 28 is read as 28.0, but "28.61" in
            // quotes gives no point.
            if (lat == location->end() || lng == location->end() || !lat->is_number() || !lng->is_number())
                return std::nullopt;
            const GeoPoint point{lat->get<double>(), lng->get<double>()};
            if (!isUsablePoint(point.latitude, point.longitude)) {
                sayPlaces(QStringLiteral("Place details: the place's location is out of range and is ignored"));
                return std::nullopt;
            }
            return point;
        });
}

QFuture<AddressAnswer> MapsWebClient::textSearch(const QString &query) const
{
    return get(m_settings.servicesBase, QStringLiteral("/maps/api/place/textsearch/json"),
               {{QStringLiteral("query"), query}}, true)
        .then([](const Reply &reply) {
            const Json json = decoded(reply.body);
            AddressAnswer answer;
            answer.status = statusOf(json);
            const auto results = json.is_object() ? json.find("results") : json.end();
            if (results == json.end() || !results->is_array() || results->empty())
                return answer;
            // Set before the entry is examined, so a first result without an address (true, no
            // text) differs from an empty list (false).
            answer.hasResults = true;
            const Json &first = (*results)[0];
            if (first.is_object()) {
                if (const auto a = first.find("formatted_address"); a != first.end() && a->is_string())
                    answer.formattedAddress = QString::fromStdString(a->get<std::string>());
            }
            return answer;
        });
}

QFuture<IpAnswer> MapsWebClient::ipLocation() const
{
    return get(m_settings.ipLocation, QStringLiteral("/"), {}, false).then([](const Reply &reply) {
        // Tested before parsing, so a 503 with an HTML body is reported by its status and not as
        // bad JSON. A 404 with a JSON body goes on and is returned as an answer.
        if (reply.status >= 500)
            throw std::runtime_error(
                QStringLiteral("the IP location service answered %1").arg(reply.status).toStdString());
        const Json json = decoded(reply.body);
        IpAnswer answer;
        answer.status = reply.status;
        answer.body = reply.body;
        if (json.is_object()) {
            const auto success = json.find("success");
            // The text "true" does not count, nor does true under a status other than 200.
            answer.success = reply.status == 200 && success != json.end() && success->is_boolean() &&
                             success->get<bool>();
            // Read whatever success says and not checked for range, so a caller should look at
            // success and the bounds before using them.
            answer.latitude = numberOf(json, "latitude");
            answer.longitude = numberOf(json, "longitude");
        }
        return answer;
    });
}

} // namespace velto
