#pragma once

// The fixed Material tones that statuses, filters, cards and settings tiles are marked with,
// whatever the theme. Kept in one place so that one status never shows in two greens.

#include <QRgb>

namespace velto::tones {

inline constexpr QRgb green = 0xFF4CAF50;
inline constexpr QRgb lightGreen = 0xFF8BC34A;
inline constexpr QRgb teal = 0xFF009688;
inline constexpr QRgb cyan = 0xFF00BCD4;
inline constexpr QRgb lightBlue = 0xFF03A9F4;
inline constexpr QRgb blue = 0xFF2196F3;
inline constexpr QRgb indigo = 0xFF3F51B5;
inline constexpr QRgb purple = 0xFF9C27B0;
inline constexpr QRgb materialPink = 0xFFE91E63;
inline constexpr QRgb red = 0xFFF44336;
inline constexpr QRgb redAccent = 0xFFFF5252;
inline constexpr QRgb deepOrangeAccent = 0xFFFF6E40;
inline constexpr QRgb orange = 0xFFFF9800;
inline constexpr QRgb orangeAccent = 0xFFFFAB40;
inline constexpr QRgb amber = 0xFFFFC107;
inline constexpr QRgb brown = 0xFF795548;
inline constexpr QRgb grey = 0xFF9E9E9E;
inline constexpr QRgb blueGrey = 0xFF607D8B;
// The specimen chip's pink (not a Material shade).
inline constexpr QRgb pink = 0xFFEC4899;

} // namespace velto::tones
