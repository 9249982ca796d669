#pragma once

#include <QByteArray>

namespace velto::test {

// Literal bytes, embedded NULs included.
template <qsizetype N>
QByteArray B(const char (&text)[N])
{
    return QByteArray(text, N - 1);
}

} // namespace velto::test
