#include "in_app_notification_style.h"

namespace velto {

NotificationColors InAppNotificationStyle::colorsFor(const QString &type)
{
    // Borders and text are the 700 and 900 shades of the Material swatch of each type.
    const auto colors = [](QRgb background, QRgb border, QRgb foreground) {
        return NotificationColors{QColor::fromRgba(background), QColor::fromRgba(border), QColor::fromRgba(foreground)};
    };
    if (type == QLatin1String("SUCCESS"))
        return colors(0xFFDFF6DD, 0xFF388E3C, 0xFF1B5E20);
    if (type == QLatin1String("INFO"))
        return colors(0xFFD7E8FF, 0xFF1976D2, 0xFF0D47A1);
    if (type == QLatin1String("WARNING"))
        return colors(0xFFFFF4D6, 0xFFF57C00, 0xFFE65100);
    if (type == QLatin1String("ERROR"))
        return colors(0xFFFFD7D7, 0xFFD32F2F, 0xFFB71C1C);
    return colors(0xFFEEEEEE, 0xFFBDBDBD, 0xDD000000);
}

} // namespace velto
