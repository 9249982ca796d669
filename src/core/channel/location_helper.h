#pragma once

#include "json_fwd.h"
#include "shared_records.h"

#include <QByteArray>
#include <QString>
#include <QtNumeric>

namespace velto {

// One fix from the device's position source; NaN where the source gave no value.
struct PositionFix
{
    double latitude = 0;
    double longitude = 0;
    double accuracy = qQNaN();
    double altitude = qQNaN();
    double heading = qQNaN();
    double speed = qQNaN();
};

class LocationHelper
{
public:
    // Reads the body of a tracking frame: {"coords": {"latitude", "longitude" required;
    // "accuracy", "altitude", "altitudeAccuracy", "heading", "speed" optional}, "timestamp"
    // optional}. Any JSON number is read as a real (28 as 28.0); other keys are ignored.
    // Throws std::exception (a JSON parse error or ReadError) on any other shape, and on a
    // latitude outside [-90, 90] or a longitude outside [-180, 180].
    static LiveLocation parseLocationTrackingMessage(const QByteArray &body);
};

// The body of a position report: "userId", "coords" (accuracy, altitude, altitudeAccuracy
// 0.0, heading, latitude, longitude, speed), "timestamp" (nowMs as a real), "mocked" false,
// "provider" "GPS" when the accuracy is below 10, else "Network".
Json formatLocationData(const PositionFix &fix, const QString &userId, qint64 nowMs);
// The same at the present time.
Json formatLocationData(const PositionFix &fix, const QString &userId);

} // namespace velto
