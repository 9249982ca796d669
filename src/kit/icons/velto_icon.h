#pragma once

#include "velto_icon_data.h"

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace velto {

// Draws one health icon in a square of `size`:
// - both `primaryColor` and `secondaryColor` set: the two-colour drawing with its
//   placeholders replaced (`color` has no effect);
// - otherwise the mono drawing, painted over in `color` (source-in) when that is set, else
//   in the drawing's own black.
// An unset colour is an invalid one (the QML default). The drawing is scaled to fit and
// centred.
class VeltoIcon : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(velto::VeltoIconData icon READ icon WRITE setIcon NOTIFY changed)
    Q_PROPERTY(VeltoIconStyle style READ style WRITE setStyle NOTIFY changed)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed)
    Q_PROPERTY(QColor primaryColor READ primaryColor WRITE setPrimaryColor NOTIFY changed)
    Q_PROPERTY(QColor secondaryColor READ secondaryColor WRITE setSecondaryColor NOTIFY changed)
    Q_PROPERTY(qreal size READ size WRITE setSize NOTIFY changed)

public:
    // The package knows one style; it is stored and does not change the drawing.
    enum class VeltoIconStyle { outline };
    Q_ENUM(VeltoIconStyle)

    explicit VeltoIcon(QQuickItem *parent = nullptr);

    // "#" and six lower-case hexadecimal digits of the red, green and blue components
    // (each 0..1 times 255, rounded half away from zero); alpha is dropped.
    static QString _hex(const QColor &colour);
    // The SVG text drawn for these inputs, and whether the tint applies to it.
    struct Document
    {
        QString svg;
        bool twoColour = false;
    };
    static Document document(const VeltoIconData &icon, const QColor &primaryColor, const QColor &secondaryColor);
    // Draws the icon into a transparent square image of `pixels` (for tests and painting).
    static QImage render(const VeltoIconData &icon, const QColor &colour, const QColor &primaryColor,
                         const QColor &secondaryColor, int pixels);
    // "VeltoIconStyle.outline"
    static QString styleText(VeltoIconStyle style);

    VeltoIconData icon() const { return m_icon; }
    void setIcon(const VeltoIconData &icon);
    VeltoIconStyle style() const { return m_style; }
    void setStyle(VeltoIconStyle style);
    QColor color() const { return m_color; }
    void setColor(const QColor &colour);
    QColor primaryColor() const { return m_primary; }
    void setPrimaryColor(const QColor &colour);
    QColor secondaryColor() const { return m_secondary; }
    void setSecondaryColor(const QColor &colour);
    qreal size() const { return m_size; }
    void setSize(qreal size);

    void paint(QPainter *painter) override;

signals:
    void changed();

private:
    void refresh();

    VeltoIconData m_icon;
    VeltoIconStyle m_style = VeltoIconStyle::outline;
    QColor m_color;
    QColor m_primary;
    QColor m_secondary;
    qreal m_size = 24;
};

} // namespace velto
