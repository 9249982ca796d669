#pragma once

#include "geo_point.h"

namespace velto {

// The points of an encoded polyline (five-bit chunks of zig-zag deltas at 1e-5 degrees, each
// chunk offset by 63). A malformed or cut-off text yields the points read before the fault.
QList<GeoPoint> decodePolyline(const QString &encoded);

} // namespace velto
