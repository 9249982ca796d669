#pragma once

#include <QByteArray>
#include <QString>

namespace velto {

// Writes the whole file or nothing: the bytes replace `path` only once all of them are
// written, so a failed or interrupted write leaves no half file behind and an earlier file
// as it was. Answers the error's text, or "" when written.
QString writeWholeFile(const QString &path, const QByteArray &bytes);

} // namespace velto
