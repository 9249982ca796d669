/*
 * The first failing step skips the rest, and without a commit QSaveFile discards what was written.
 */
#include "whole_file.h"

#include <QSaveFile>

namespace velto {

QString writeWholeFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return file.errorString();
    return QString();
}

} // namespace velto
