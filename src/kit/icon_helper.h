#pragma once

#include "app_icon_data.h"
#include "icon_glyph.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace velto {

struct CustomIcon;

// Icon names that records carry, turned into glyphs. Names and families are compared
// exactly; an unknown name gives the fallback glyph. Pure lookups in constant tables.
class IconHelper
{
public:
    static QString lucideFamily() { return QStringLiteral("Lucide"); }
    static QString materialFamily() { return QStringLiteral("Material Icons"); }
    static constexpr int lucideFallback = 0xE082; // "help-circle"
    static constexpr int materialHelp = 0xE887;

    static IconGlyph lucide(int codePoint) { return {lucideFamily(), codePoint}; }
    static IconGlyph material(int codePoint) { return {materialFamily(), codePoint}; }

    // The Lucide glyph of `name`, or the fallback glyph.
    static IconGlyph getLucideIcon(const QString &name);
    // By family: "Lucide" as getLucideIcon, "Material" from the small Material table with
    // the help glyph as fallback; any other or absent family gives the Material help glyph.
    static IconGlyph getIcon(const QString &name, const QString &iconFamily);
    // The same for a record's icon reference; an absent name or family counts as unknown.
    static IconGlyph getIcon(const CustomIcon &icon);

    // The names of the Lucide table (for the gallery and tests).
    static QStringList lucideNames();
    // The names of the Material table (for the check of the names the screens use).
    static QStringList materialNames();

    // The health icon names, each with its own WidgetIcon; built at first use.
    static const QHash<QString, std::shared_ptr<const WidgetIcon>> &healthIconsMap();
    // By family: "Health" gives the map's WidgetIcon itself, or for a name not in the map
    // the Lucide glyph (or fallback); any other family answers getIcon's glyph.
    static AppIconData getAppIconData(const QString &name, const QString &iconFamily);
    static AppIconData getAppIconData(const CustomIcon &icon);
};

// QML face: IconHelper.getLucideIcon(name), IconHelper.getIcon(name, family),
// IconHelper.getAppIconData(name, family) (show it with AppIcon { data: ... }),
// IconHelper.lucide(codePoint), IconHelper.material(codePoint), IconHelper.lucideFamily.
// Screens draw their own icons by name; lucide() and material() are for code points the
// C++ hands over. tests/icon_names checks every name written in the QML against the tables.
class IconHelperQml : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(IconHelper)
    QML_SINGLETON
    Q_PROPERTY(QString lucideFamily READ lucideFamily CONSTANT)
public:
    using QObject::QObject;
    QString lucideFamily() const { return IconHelper::lucideFamily(); }
    Q_INVOKABLE velto::IconGlyph getLucideIcon(const QString &name) const { return IconHelper::getLucideIcon(name); }
    Q_INVOKABLE velto::IconGlyph getIcon(const QString &name, const QString &iconFamily) const
    {
        return IconHelper::getIcon(name, iconFamily);
    }
    Q_INVOKABLE velto::IconGlyph lucide(int codePoint) const { return IconHelper::lucide(codePoint); }
    Q_INVOKABLE velto::IconGlyph material(int codePoint) const { return IconHelper::material(codePoint); }
    Q_INVOKABLE QStringList lucideNames() const { return IconHelper::lucideNames(); }
    Q_INVOKABLE velto::AppIconData getAppIconData(const QString &name, const QString &iconFamily) const
    {
        return IconHelper::getAppIconData(name, iconFamily);
    }
};

} // namespace velto
