#pragma once

// The fixed Material tones that the catalogue's cards, filters and test page mark things
// with, whatever the theme.

#include <QRgb>

namespace velto::tones {

inline constexpr QRgb green = 0xFF4CAF50;
inline constexpr QRgb blue = 0xFF2196F3;
inline constexpr QRgb purple = 0xFF9C27B0;
inline constexpr QRgb orange = 0xFFFF9800;
inline constexpr QRgb grey = 0xFF9E9E9E;
inline constexpr QRgb red = 0xFFF44336;
inline constexpr QRgb pink = 0xFFEC4899;
inline constexpr QRgb teal = 0xFF009688;
inline constexpr QRgb amber = 0xFFFFC107;

} // namespace velto::tones
