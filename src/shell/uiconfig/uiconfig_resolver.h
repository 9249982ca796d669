#pragma once

#include "entity_ui_config.h"
#include "icon_helper.h"
#include "theme_data.h"

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace velto {

// Turns an order stage, department or service type into a colour and an icon, and an
// order status into a colour, from one order UI configuration. A code is upper-cased and
// matched exactly against the entries' keys, first entry in list order wins. Without an
// entry the colour is the theme's TEXT_SECONDARY and the icon the fallback glyph.
class UIConfigResolver
{
public:
    explicit UIConfigResolver(LabOrderUIConfig config);

    const LabOrderUIConfig &config() const { return m_config; }

    std::optional<UIConfigItem> getStatusConfig(const QString &code) const;
    QColor getStatusColor(const QString &code, const ThemeData &theme) const;

    std::optional<UIConfigItem> getStageConfig(const QString &code) const;
    QColor getStageColor(const QString &code, const ThemeData &theme) const;
    IconGlyph getStageIcon(const QString &code) const;

    std::optional<UIConfigItem> getDepartmentConfig(const QString &code) const;
    QColor getDepartmentColor(const QString &code, const ThemeData &theme) const;
    IconGlyph getDepartmentIcon(const QString &code) const;

    std::optional<UIConfigItem> getServiceTypeConfig(const QString &code) const;
    QColor getServiceTypeColor(const QString &code, const ThemeData &theme) const;
    IconGlyph getServiceTypeIcon(const QString &code) const;

    // The glyph answered for a code without an entry (the icon lookup's fallback glyph).
    static IconGlyph defaultIcon() { return IconHelper::lucide(IconHelper::lucideFallback); }

private:
    static std::optional<UIConfigItem> find(const EntityUIConfigBlock &block, const QString &code);
    static QColor colorOf(const std::optional<UIConfigItem> &entry, const ThemeData &theme);
    static IconGlyph iconOf(const std::optional<UIConfigItem> &entry);

    LabOrderUIConfig m_config;
};

// The resolver as QML sees it (LabOrderUIConfigNotifier.resolver; null while the
// configuration is loading or failed, so views use their own fallbacks then):
//   resolver.getStageColor(code, Theme.data), resolver.getStageIcon(code), ...
//   resolver.getStatusConfig(code) gives the entry as a map, or an empty map.
class UIConfigResolverObject : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(UIConfigResolver)
    QML_UNCREATABLE("Published by LabOrderUIConfigNotifier")

public:
    UIConfigResolverObject(UIConfigResolver resolver, QObject *parent);

    const UIConfigResolver &resolver() const { return m_resolver; }

    Q_INVOKABLE QVariantMap getStatusConfig(const QString &code) const;
    Q_INVOKABLE QColor getStatusColor(const QString &code, const velto::ThemeData &theme) const;
    Q_INVOKABLE QVariantMap getStageConfig(const QString &code) const;
    Q_INVOKABLE QColor getStageColor(const QString &code, const velto::ThemeData &theme) const;
    Q_INVOKABLE velto::IconGlyph getStageIcon(const QString &code) const;
    Q_INVOKABLE QVariantMap getDepartmentConfig(const QString &code) const;
    Q_INVOKABLE QColor getDepartmentColor(const QString &code, const velto::ThemeData &theme) const;
    Q_INVOKABLE velto::IconGlyph getDepartmentIcon(const QString &code) const;
    Q_INVOKABLE QVariantMap getServiceTypeConfig(const QString &code) const;
    Q_INVOKABLE QColor getServiceTypeColor(const QString &code, const velto::ThemeData &theme) const;
    Q_INVOKABLE velto::IconGlyph getServiceTypeIcon(const QString &code) const;

private:
    UIConfigResolver m_resolver;
};

} // namespace velto
