#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace velto {

// One health icon: its name ("blood_drop") and three complete SVG documents (48 x 48).
// `mono` is the outline drawing in black, the one drawn in one-colour rendering;
// `alternateMono` the solid drawing in black (carried, never drawn); `twoColour` fills its
// paths with "__PRIMARY__" and "__SECONDARY__".
struct VeltoIconData
{
    Q_GADGET
    QML_VALUE_TYPE(veltoIconData)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString mono MEMBER mono CONSTANT)
    Q_PROPERTY(QString alternateMono MEMBER alternateMono CONSTANT)
    Q_PROPERTY(QString twoColour MEMBER twoColour CONSTANT)
public:
    QString name;
    QString mono;
    QString alternateMono;
    QString twoColour;

    bool isNull() const { return name.isEmpty(); }
    bool operator==(const VeltoIconData &) const = default;

    // The shipped drawing of that name (read from the program's resources once, at first
    // use), or a null record for a name that is not shipped.
    static const VeltoIconData &named(const QString &drawing);
    // The names of every shipped drawing, sorted.
    static QStringList drawingNames();
};

} // namespace velto
