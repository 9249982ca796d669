// (Not "ui_config_resolver.h": automoc/uic takes "ui_*.h" for generated forms.)
#include "uiconfig_resolver.h"

#include "color_helper.h"

namespace velto {

namespace {

// QML gets a plain map in place of the optional: a missing entry becomes an empty map, so a script
// tests for a key rather than for null.
QVariantMap mapOf(const std::optional<UIConfigItem> &entry)
{
    return entry ? entry->toVariantMap() : QVariantMap();
}

} // namespace

UIConfigResolver::UIConfigResolver(LabOrderUIConfig config) : m_config(std::move(config)) {}

// The one lookup behind the getters for all four kinds of code. With the code "in_lab" the search
// is for "IN_LAB"; an entry stored as "In_Lab" is not matched, because only the code's case is
// changed. The entry is returned as a copy, so it stays valid after the resolver is gone.
std::optional<UIConfigItem> UIConfigResolver::find(const EntityUIConfigBlock &block, const QString &code)
{
    // Codes travel upper-case; the entry's own key is compared as stored.
    const QString wanted = code.toUpper();
    // A linear search in list order, so of two entries with the same key the later one is not
    // reached.
    for (const UIConfigItem &item : block.configs) {
        if (item.key == wanted)
            return item;
    }
    return std::nullopt;
}

// The fallback is a token passed through the same parser as an entry's colour, so it follows the
// given theme too. It stands in for a missing entry only; an entry whose colour is empty or
// unknown still goes to parseColor() with its own text.
QColor UIConfigResolver::colorOf(const std::optional<UIConfigItem> &entry, const ThemeData &theme)
{
    return ColorHelper::parseColor(entry ? entry->color : QStringLiteral("TEXT_SECONDARY"), theme);
}

// As with colours, the default covers a missing entry; an entry's icon name, whatever it holds, is
// left to getLucideIcon().
IconGlyph UIConfigResolver::iconOf(const std::optional<UIConfigItem> &entry)
{
    return entry ? IconHelper::getLucideIcon(entry->icon) : defaultIcon();
}

std::optional<UIConfigItem> UIConfigResolver::getStatusConfig(const QString &code) const
{
    return find(m_config.status, code);
}

// Searches afresh on each call and keeps nothing, so a view that changes theme has to call again
// with the new one.
QColor UIConfigResolver::getStatusColor(const QString &code, const ThemeData &theme) const
{
    return colorOf(getStatusConfig(code), theme);
}

std::optional<UIConfigItem> UIConfigResolver::getStageConfig(const QString &code) const
{
    return find(m_config.stage, code);
}

QColor UIConfigResolver::getStageColor(const QString &code, const ThemeData &theme) const
{
    return colorOf(getStageConfig(code), theme);
}

IconGlyph UIConfigResolver::getStageIcon(const QString &code) const
{
    return iconOf(getStageConfig(code));
}

std::optional<UIConfigItem> UIConfigResolver::getDepartmentConfig(const QString &code) const
{
    return find(m_config.department, code);
}

QColor UIConfigResolver::getDepartmentColor(const QString &code, const ThemeData &theme) const
{
    return colorOf(getDepartmentConfig(code), theme);
}

IconGlyph UIConfigResolver::getDepartmentIcon(const QString &code) const
{
    return iconOf(getDepartmentConfig(code));
}

std::optional<UIConfigItem> UIConfigResolver::getServiceTypeConfig(const QString &code) const
{
    return find(m_config.serviceType, code);
}

QColor UIConfigResolver::getServiceTypeColor(const QString &code, const ThemeData &theme) const
{
    return colorOf(getServiceTypeConfig(code), theme);
}

IconGlyph UIConfigResolver::getServiceTypeIcon(const QString &code) const
{
    return iconOf(getServiceTypeConfig(code));
}

// Takes the resolver by value and so owns its configuration; the parent governs only this object's
// lifetime.
UIConfigResolverObject::UIConfigResolverObject(UIConfigResolver resolver, QObject *parent)
    : QObject(parent), m_resolver(std::move(resolver))
{
}

// Entry getters convert through mapOf(), while the colour and icon getters below pass the
// resolver's answer on unchanged, fallbacks included.
QVariantMap UIConfigResolverObject::getStatusConfig(const QString &code) const
{
    return mapOf(m_resolver.getStatusConfig(code));
}
QColor UIConfigResolverObject::getStatusColor(const QString &code, const ThemeData &theme) const
{
    return m_resolver.getStatusColor(code, theme);
}
QVariantMap UIConfigResolverObject::getStageConfig(const QString &code) const
{
    return mapOf(m_resolver.getStageConfig(code));
}
QColor UIConfigResolverObject::getStageColor(const QString &code, const ThemeData &theme) const
{
    return m_resolver.getStageColor(code, theme);
}
IconGlyph UIConfigResolverObject::getStageIcon(const QString &code) const
{
    return m_resolver.getStageIcon(code);
}
QVariantMap UIConfigResolverObject::getDepartmentConfig(const QString &code) const
{
    return mapOf(m_resolver.getDepartmentConfig(code));
}
QColor UIConfigResolverObject::getDepartmentColor(const QString &code, const ThemeData &theme) const
{
    return m_resolver.getDepartmentColor(code, theme);
}
IconGlyph UIConfigResolverObject::getDepartmentIcon(const QString &code) const
{
    return m_resolver.getDepartmentIcon(code);
}
QVariantMap UIConfigResolverObject::getServiceTypeConfig(const QString &code) const
{
    return mapOf(m_resolver.getServiceTypeConfig(code));
}
QColor UIConfigResolverObject::getServiceTypeColor(const QString &code, const ThemeData &theme) const
{
    return m_resolver.getServiceTypeColor(code, theme);
}
IconGlyph UIConfigResolverObject::getServiceTypeIcon(const QString &code) const
{
    return m_resolver.getServiceTypeIcon(code);
}

} // namespace velto
