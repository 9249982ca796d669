/*
 * Loads the health drawings from the program's resources into one table at first use, then answers
 * lookups by name from it. The table does not change afterwards, so callers may keep the
 * references they get.
 */
#include "velto_icon_data.h"

#include <QDirIterator>
#include <QFile>
#include <QHash>

namespace velto {

namespace {

const QString resourceDir = QStringLiteral(":/velto/health/");

QString readDrawing(const QString &drawing, const char *kind)
{
    QFile file(resourceDir + drawing + QLatin1Char('.') + QLatin1String(kind) + QStringLiteral(".svg"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// Every shipped drawing, built once; the texts are constant for the life of the process.
const QHash<QString, VeltoIconData> &store()
{
    static const QHash<QString, VeltoIconData> drawings = [] {
        QHash<QString, VeltoIconData> all;
        // The mono file decides whether a drawing exists; a missing "alt" or "duo" file just
        // leaves that text empty.
        QDirIterator it(resourceDir, {QStringLiteral("*.mono.svg")});
        while (it.hasNext()) {
            // ":/velto/health/blood_drop.mono.svg" gives "blood_drop": the part after the last
            // slash, up to its first dot.
            const QString drawing = it.next().section(QLatin1Char('/'), -1).section(QLatin1Char('.'), 0, 0);
            all.insert(drawing, VeltoIconData{drawing, readDrawing(drawing, "mono"), readDrawing(drawing, "alt"),
                                              readDrawing(drawing, "duo")});
        }
        return all;
    }();
    return drawings;
}

} // namespace

const VeltoIconData &VeltoIconData::named(const QString &drawing)
{
    static const VeltoIconData none;
    const auto &all = store();
    const auto it = all.constFind(drawing);
    return it == all.constEnd() ? none : *it;
}

QStringList VeltoIconData::drawingNames()
{
    QStringList names = store().keys();
    // Hash keys come in no fixed order.
    names.sort();
    return names;
}

} // namespace velto
