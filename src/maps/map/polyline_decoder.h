#pragma once

#include "geo_point.h"

namespace velto {

// The points of an encoded polyline (five-bit chunks of zig-zag deltas at 1e-5 degrees, each
// chunk offset by 63). A malformed or cut-off text, or a point outside latitude ±90 or
// longitude ±180, yields the points read before the fault.
// `complete` (when given) tells whether the whole text was read.
QList<GeoPoint> decodePolyline(const QString &encoded, bool *complete = nullptr);

} // namespace velto
