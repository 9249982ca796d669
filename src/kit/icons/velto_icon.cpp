/*
 * Turns an icon's SVG text into a square image and paints it centred in the item. Painting works
 * out the pixel size from the item and its window, then rendering chooses the text, rasterises it
 * and tints it if needed. The setters share one pattern: an equal value is ignored, a new one is
 * stored, then announced and a repaint scheduled. The static functions take all they need as
 * arguments, so they work without an item.
 */
#include "velto_icon.h"

#include <QImage>
#include <QPainter>
#include <QQuickWindow>
#include <QSvgRenderer>

#include <cmath>

namespace velto {

VeltoIcon::VeltoIcon(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setImplicitSize(m_size, m_size);
    setAntialiasing(true);
}

// For example, red 255, green 128 and blue 0 give "#ff8000"; the zero padding keeps each component
// at two digits.
QString VeltoIcon::_hex(const QColor &colour)
{
    const auto component = [](float value) {
        return QStringLiteral("%1").arg(int(std::lround(value * 255.0)), 2, 16, QLatin1Char('0'));
    };
    const QColor rgb = colour.toRgb();
    return QLatin1Char('#') + component(rgb.redF()) + component(rgb.greenF()) + component(rgb.blueF());
}

VeltoIcon::Document VeltoIcon::document(const VeltoIconData &icon, const QColor &primaryColor,
                                        const QColor &secondaryColor)
{
    // With only one of the two colours set, a placeholder would stay in the text, so the mono
    // drawing is used instead.
    if (primaryColor.isValid() && secondaryColor.isValid()) {
        QString svg = icon.twoColour;
        svg.replace(QLatin1String("__PRIMARY__"), _hex(primaryColor));
        svg.replace(QLatin1String("__SECONDARY__"), _hex(secondaryColor));
        return {svg, true};
    }
    return {icon.mono, false};
}

QImage VeltoIcon::render(const VeltoIconData &icon, const QColor &colour, const QColor &primaryColor,
                         const QColor &secondaryColor, int pixels)
{
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const Document doc = document(icon, primaryColor, secondaryColor);
    QSvgRenderer renderer(doc.svg.toUtf8());
    // Text that does not parse as SVG, an empty one included, leaves the image fully transparent.
    if (!renderer.isValid() || pixels <= 0)
        return image;
    renderer.setAspectRatioMode(Qt::KeepAspectRatio); // fit and centre
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, pixels, pixels));
    // Tinting a two-colour drawing would flatten both of its colours into one.
    if (!doc.twoColour && colour.isValid()) {
        // Source-in: the colour takes the drawing's shape and coverage.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(image.rect(), colour);
    }
    return image;
}

QString VeltoIcon::styleText(VeltoIconStyle style)
{
    switch (style) {
    case VeltoIconStyle::outline: return QStringLiteral("VeltoIconStyle.outline");
    }
    return QString();
}

void VeltoIcon::paint(QPainter *painter)
{
    const qreal side = std::min(width(), height());
    const qreal scale = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    // Rounded up so that the image is not short of device pixels: a side of 25 at a ratio of 1.25
    // is 31.25, so 32 pixels.
    const int pixels = int(std::ceil(side * scale));
    if (pixels <= 0 || m_icon.isNull())
        return;
    QImage image = render(m_icon, m_color, m_primary, m_secondary, pixels);
    image.setDevicePixelRatio(scale);
    painter->drawImage(QPointF((width() - side) / 2, (height() - side) / 2), image);
}

void VeltoIcon::refresh()
{
    emit changed();
    update();
}

void VeltoIcon::setIcon(const VeltoIconData &icon)
{
    if (icon == m_icon)
        return;
    m_icon = icon;
    refresh();
}

void VeltoIcon::setStyle(VeltoIconStyle style)
{
    if (style == m_style)
        return;
    m_style = style;
    refresh();
}

void VeltoIcon::setColor(const QColor &colour)
{
    if (colour == m_color)
        return;
    m_color = colour;
    refresh();
}

void VeltoIcon::setPrimaryColor(const QColor &colour)
{
    if (colour == m_primary)
        return;
    m_primary = colour;
    refresh();
}

void VeltoIcon::setSecondaryColor(const QColor &colour)
{
    if (colour == m_secondary)
        return;
    m_secondary = colour;
    refresh();
}

void VeltoIcon::setSize(qreal size)
{
    if (qFuzzyCompare(size, m_size))
        return;
    m_size = size;
    // Only the implicit size follows; paint() goes by the item's actual width and height, which a
    // layout may set otherwise.
    setImplicitSize(size, size);
    refresh();
}

} // namespace velto
