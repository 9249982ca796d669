// The maps side of the demo: map tiles drawn here (a plain grid with labels, so the demo
// works offline), directions along a road-like bend, a few places of Bengaluru for the
// place search and the IP location service.
#include "demo_data.h"

#include "stub_backend.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <nlohmann/json.hpp>

#include <cmath>
#include <numbers>

namespace velto::test {

namespace {

using Json = nlohmann::ordered_json;

// Autocomplete hands out the id and description of a row, details finds the row again by that id,
// and text search picks one by its coordinates.
struct DemoPlace
{
    const char *id;
    const char *description;
    double latitude;
    double longitude;
};

// Order matters twice: autocomplete lists its matches in this order, and text search keeps the
// earlier of two equally near rows. At least one row must remain, because text search dereferences
// the nearest.
const DemoPlace kPlaces[] = {
    {"demo-indiranagar", "Indiranagar, Bengaluru, Karnataka, India", 12.9719, 77.6412},
    {"demo-koramangala", "Koramangala, Bengaluru, Karnataka, India", 12.9352, 77.6245},
    {"demo-mg-road", "MG Road, Bengaluru, Karnataka, India", 12.9756, 77.6050},
    {"demo-whitefield", "Whitefield, Bengaluru, Karnataka, India", 12.9698, 77.7500},
    {"demo-hebbal", "Hebbal, Bengaluru, Karnataka, India", 13.0358, 77.5970},
    {"demo-jayanagar", "Jayanagar, Bengaluru, Karnataka, India", 12.9250, 77.5938},
    {"demo-domlur", "Domlur, Bengaluru, Karnataka, India", 12.9609, 77.6387},
    {"demo-hsr", "HSR Layout, Bengaluru, Karnataka, India", 12.9116, 77.6474},
};

// Haversine distance: arguments in degrees, result in kilometres. From Indiranagar (12.9719,
// 77.6412) to Domlur (12.9609, 77.6387) it gives about 1.25.
double distanceKm(double lat1, double lng1, double lat2, double lng2)
{
    const double r = 6371.0;
    const double toRad = std::numbers::pi / 180.0;
    const double dLat = (lat2 - lat1) * toRad;
    const double dLng = (lng2 - lng1) * toRad;
    const double a = std::sin(dLat / 2) * std::sin(dLat / 2) +
                     std::cos(lat1 * toRad) * std::cos(lat2 * toRad) * std::sin(dLng / 2) * std::sin(dLng / 2);
    return 2 * r * std::asin(std::sqrt(a));
}

// Appends one signed number in the encoded polyline format. The value 16 becomes 32 after the sign
// shift, which yields '_' for the low five bits and then '@' for the remaining 1.
void encodeValue(qint64 value, std::string &out)
{
    // The sign moves to the lowest bit, so small negatives stay short: -1 becomes 1, and 1 becomes
    // 2.
    qint64 v = value < 0 ? ~(value << 1) : (value << 1);
    // Five bits go out per character, lowest first, with 0x20 marking that more follow. The last
    // group is written after the loop, so zero still yields one character.
    while (v >= 0x20) {
        out += char((0x20 | (v & 0x1f)) + 63);
        v >>= 5;
    }
    out += char(v + 63);
}

// Each point is written as its difference from the one before, the first from 0,0. After (12.9719,
// 77.6412), the point (12.9609, 77.6387) becomes -1100 and -250.
std::string encodePolyline(const QList<QPair<double, double>> &points)
{
    std::string out;
    qint64 lastLat = 0;
    qint64 lastLng = 0;
    for (const auto &[lat, lng] : points) {
        // Rounding before the subtraction keeps rounding errors from adding up along the line.
        const qint64 la = qRound64(lat * 1e5);
        const qint64 ln = qRound64(lng * 1e5);
        encodeValue(la - lastLat, out);
        encodeValue(ln - lastLng, out);
        lastLat = la;
        lastLng = ln;
    }
    return out;
}

std::optional<double> queryNumber(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

QByteArray tilePng(int z, int x, int y)
{
    QImage image(256, 256, QImage::Format_RGB32);
    image.fill(QColor(0xf2, 0xef, 0xe9));
    QPainter painter(&image);
    painter.setPen(QPen(QColor(0xdd, 0xd8, 0xcf), 1));
    for (int i = 32; i < 256; i += 32) {
        painter.drawLine(i, 0, i, 256);
        painter.drawLine(0, i, 256, i);
    }
    // Every fourth line a broad "road", so panning shows movement at any zoom.
    painter.setPen(QPen(Qt::white, 6));
    painter.drawLine(128, 0, 128, 256);
    painter.drawLine(0, 128, 256, 128);
    painter.setPen(QPen(QColor(0xc8, 0xc2, 0xb6), 1));
    painter.drawRect(0, 0, 255, 255);
    painter.setPen(QColor(0x8a, 0x84, 0x78));
    QFont font = painter.font();
    font.setPixelSize(11);
    painter.setFont(font);
    painter.drawText(QRect(6, 4, 244, 16), Qt::AlignLeft, QStringLiteral("%1/%2/%3").arg(z).arg(x).arg(y));
    // The painter must let go of the image before it is saved.
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

} // namespace

// Latitude and longitude change in turn, half the way each time: (0, 0) to (2, 4) gives (0, 0),
// (1, 0), (1, 2), (2, 2), (2, 4). The end points are exactly those passed in.
QList<QPair<double, double>> demoRoad(double lat1, double lng1, double lat2, double lng2)
{
    // South first, then across, as streets run.
    return {{lat1, lng1},
            {(lat1 + lat2) / 2, lng1},
            {(lat1 + lat2) / 2, (lng1 + lng2) / 2},
            {lat2, (lng1 + lng2) / 2},
            {lat2, lng2}};
}

// The handlers capture nothing, so each answer follows from its request and the constant table,
// whatever was asked before.
void installDemoMaps(StubBackend &backend)
{
    backend.onPrefix("GET", QStringLiteral("/tiles/"), [](const RecordedRequest &r) {
        // 7 is the length of "/tiles/", which leaves "z/x/y.png" to split.
        const QStringList parts = r.path.mid(7).split(u'/');
        if (parts.size() != 3)
            return StubReply::json("{}", 404);
        bool okZ = false, okX = false, okY = false;
        const int z = parts[0].toInt(&okZ);
        const int x = parts[1].toInt(&okX);
        const int y = parts[2].section(u'.', 0, 0).toInt(&okY);
        if (!okZ || !okX || !okY || z < 0 || z > 22)
            return StubReply::json("{}", 404);
        StubReply reply;
        reply.body = tilePng(z, x, y);
        reply.contentType = "image/png";
        return reply;
    });

    backend.on("GET", QStringLiteral("/maps/api/directions/json"), [](const RecordedRequest &r) {
        // Full decoding turns %2C into a comma before the split; otherwise an escaped pair would
        // count as one part.
        const QStringList origin = r.query.queryItemValue(QStringLiteral("origin"), QUrl::FullyDecoded).split(u',');
        const QStringList destination =
            r.query.queryItemValue(QStringLiteral("destination"), QUrl::FullyDecoded).split(u',');
        if (origin.size() != 2 || destination.size() != 2)
            return StubReply::json(R"({"status":"INVALID_REQUEST","routes":[]})");
        const auto lat1 = queryNumber(origin[0]), lng1 = queryNumber(origin[1]);
        const auto lat2 = queryNumber(destination[0]), lng2 = queryNumber(destination[1]);
        if (!lat1 || !lng1 || !lat2 || !lng2)
            return StubReply::json(R"({"status":"INVALID_REQUEST","routes":[]})");
        const auto road = demoRoad(*lat1, *lng1, *lat2, *lng2);
        // Summed over the segments of the bend, so the distance matches the drawn line and not the
        // straight one.
        double km = 0;
        for (qsizetype i = 1; i < road.size(); ++i)
            km += distanceKm(road[i - 1].first, road[i - 1].second, road[i].first, road[i].second);
        // Assumes 22 km/h and shows at least one minute: 11 km gives 30, and 0.1 km rounds to 0
        // and is raised to 1.
        const int minutes = std::max(1, int(std::lround(km / 22.0 * 60)));
        // The values are metres and seconds beside the rounded texts: 2.5 km gives "2.5 km" with
        // 2500, and "7 mins" with 420.
        const Json body{
            {"status", "OK"},
            {"routes",
             Json::array(
                 {{{"overview_polyline", {{"points", encodePolyline(road)}}},
                   {"legs", Json::array({{{"distance",
                                           {{"text", QString::number(km, 'f', 1).toStdString() + " km"},
                                            {"value", int(km * 1000)}}},
                                          {"duration",
                                           {{"text", std::to_string(minutes) + (minutes == 1 ? " min" : " mins")},
                                            {"value", minutes * 60}}}}})}}})}};
        return StubReply::json(QByteArray::fromStdString(body.dump()));
    });

    backend.on("GET", QStringLiteral("/maps/api/place/autocomplete/json"), [](const RecordedRequest &r) {
        const QString input = r.query.queryItemValue(QStringLiteral("input"), QUrl::FullyDecoded).trimmed();
        Json predictions = Json::array();
        for (const DemoPlace &place : kPlaces) {
            // An empty input is kept out because contains() would match it in every row. "nagar"
            // finds Indiranagar and Jayanagar.
            if (!input.isEmpty() && QString::fromUtf8(place.description).contains(input, Qt::CaseInsensitive))
                predictions.push_back({{"description", place.description}, {"place_id", place.id}});
        }
        const Json body{{"status", predictions.empty() ? "ZERO_RESULTS" : "OK"}, {"predictions", predictions}};
        return StubReply::json(QByteArray::fromStdString(body.dump()));
    });

    backend.on("GET", QStringLiteral("/maps/api/place/details/json"), [](const RecordedRequest &r) {
        const QString id = r.query.queryItemValue(QStringLiteral("placeid"), QUrl::FullyDecoded);
        for (const DemoPlace &place : kPlaces) {
            if (id == QLatin1String(place.id)) {
                const Json body{{"status", "OK"},
                                {"result",
                                 {{"formatted_address", place.description},
                                  {"geometry", {{"location", {{"lat", place.latitude}, {"lng", place.longitude}}}}}}}};
                return StubReply::json(QByteArray::fromStdString(body.dump()));
            }
        }
        return StubReply::json(R"({"status":"NOT_FOUND"})");
    });

    backend.on("GET", QStringLiteral("/maps/api/place/textsearch/json"), [](const RecordedRequest &r) {
        const QStringList parts = r.query.queryItemValue(QStringLiteral("query"), QUrl::FullyDecoded).split(u',');
        const auto lat = parts.size() == 2 ? queryNumber(parts[0]) : std::nullopt;
        const auto lng = parts.size() == 2 ? queryNumber(parts[1]) : std::nullopt;
        if (!lat || !lng)
            return StubReply::json(R"({"status":"ZERO_RESULTS","results":[]})");
        // The null pointer marks that no row was compared yet, so the first row is taken although
        // best starts at 0.
        const DemoPlace *nearest = nullptr;
        double best = 0;
        for (const DemoPlace &place : kPlaces) {
            const double d = distanceKm(*lat, *lng, place.latitude, place.longitude);
            if (!nearest || d < best) {
                nearest = &place;
                best = d;
            }
        }
        // Beyond 25 km from the nearest row the point counts as outside the demo area.
        if (best > 25)
            return StubReply::json(R"({"status":"ZERO_RESULTS","results":[]})");
        const Json body{{"status", "OK"}, {"results", Json::array({{{"formatted_address", nearest->description}}})}};
        return StubReply::json(QByteArray::fromStdString(body.dump()));
    });

    // A fixed position whatever the request; text search resolves these coordinates to MG Road,
    // about 1.2 km away.
    backend.on("GET", QStringLiteral("/ip/"), [](const RecordedRequest &) {
        return StubReply::json(
            R"({"success":true,"ip":"127.0.0.1","city":"Bengaluru","latitude":12.9716,"longitude":77.5946})");
    });
}

} // namespace velto::test
