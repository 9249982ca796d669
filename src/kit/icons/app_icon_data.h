#pragma once

#include "icon_glyph.h"
#include "velto_icon_data.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace velto {

// What a `VeltoIcon` is made with: the builder's answer for one colour, size and pair of
// named colours (an invalid colour is an absent one).
struct VeltoIconView
{
    VeltoIconData icon;
    QColor color;
    QColor primaryColor;
    QColor secondaryColor;
    qreal size = 0;
};

// The drawn variant of an app icon: a builder of a view for a colour, a size and the
// optional named colours primaryColor and secondaryColor.
class WidgetIcon
{
public:
    using Builder = std::function<VeltoIconView(const QColor &colour, qreal size, const QColor &primaryColor,
                                                const QColor &secondaryColor)>;
    explicit WidgetIcon(Builder builder) : m_builder(std::move(builder)) {}

    VeltoIconView build(const QColor &colour, qreal size, const QColor &primaryColor = QColor(),
                        const QColor &secondaryColor = QColor()) const
    {
        return m_builder(colour, size, primaryColor, secondaryColor);
    }

private:
    Builder m_builder;
};

// The glyph variant of an app icon: one glyph of an icon font.
struct IconDataIcon
{
    IconGlyph glyph;
};

// An app icon: exactly one of an IconDataIcon or a WidgetIcon. Health answers share the
// map's WidgetIcon (compare with sameWidget); glyph answers are made per call.
// QML: `widget` tells which; `glyph` is the glyph; `icon` the drawing a WidgetIcon draws.
class AppIconData
{
    Q_GADGET
    QML_VALUE_TYPE(appIconData)
    Q_PROPERTY(bool widget READ isWidget CONSTANT)
    Q_PROPERTY(velto::IconGlyph glyph READ glyph CONSTANT)
    Q_PROPERTY(velto::VeltoIconData icon READ icon CONSTANT)
public:
    AppIconData() = default;
    AppIconData(IconDataIcon glyph) : m_glyph(std::move(glyph.glyph)) {}
    AppIconData(std::shared_ptr<const WidgetIcon> widget) : m_widget(std::move(widget)) {}

    bool isWidget() const { return bool(m_widget); }
    IconGlyph glyph() const { return m_glyph; }
    const WidgetIcon *widgetIcon() const { return m_widget.get(); }
    VeltoIconData icon() const { return m_widget ? m_widget->build(QColor(), 0).icon : VeltoIconData(); }

    bool operator==(const AppIconData &other) const { return m_widget == other.m_widget && m_glyph == other.m_glyph; }

private:
    IconGlyph m_glyph;
    std::shared_ptr<const WidgetIcon> m_widget;
};

} // namespace velto
