#pragma once

#include <QChar>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <string_view>

// Names a server might send for a file, to throw at the cleaners that turn them into names
// on this computer: random strings (from a fixed seed) over the characters that go wrong
// in file names, and what is wrong with a cleaned name.
namespace velto::test {

inline QStringList fuzzFileNames(int count, quint32 seed)
{
    static const QStringList pieces = {
        QStringLiteral("a"),          QStringLiteral("Report"), QStringLiteral("é"),      QStringLiteral("."),
        QStringLiteral(".."),         QStringLiteral(" "),      QStringLiteral("/"),      QStringLiteral("\\"),
        QStringLiteral(":"),          QStringLiteral("C:"),     QStringLiteral("<"),      QStringLiteral("*"),
        QStringLiteral("?"),          QStringLiteral("\""),     QStringLiteral("|"),      QString(QChar(0)),
        QStringLiteral("\t"),         QStringLiteral("\n"),     QStringLiteral("\x7f"),   QStringLiteral("\u0085"),
        QStringLiteral("\u009b"),     QStringLiteral("\u00a0"), QStringLiteral("\u200b"), QStringLiteral("\u202e"),
        QStringLiteral("\ufeff"),     QStringLiteral("\u2028"), QStringLiteral("\u3000"), QStringLiteral("\U0001F600"),
        QStringLiteral("\U000E0001"), QString(QChar(0xD83D)),   QString(QChar(0xDE00)),   QStringLiteral(".pdf"),
        QStringLiteral(".exe"),       QStringLiteral("CON"),    QStringLiteral("nul"),    QStringLiteral("Com1"),
        QStringLiteral("LPT\u00b9"),
    };
    QRandomGenerator random(seed);
    QStringList names;
    for (int i = 0; i < count; ++i) {
        QString name;
        const int length = random.bounded(12);
        for (int j = 0; j < length; ++j)
            name += pieces.at(random.bounded(int(pieces.size())));
        names << name;
    }
    return names;
}

// Empty when the name is fit to name a file in a folder of our choosing; else what is wrong.
inline QString fileNameProblem(const QString &name)
{
    for (qsizetype i = 0; i < name.size(); ++i) {
        char32_t c = name.at(i).unicode();
        if (name.at(i).isHighSurrogate() && i + 1 < name.size() && name.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(name.at(i), name.at(i + 1));
            ++i;
        }
        const QChar::Category category = QChar::category(c);
        if (category == QChar::Other_Control || category == QChar::Other_Format || category == QChar::Other_Surrogate)
            return QStringLiteral("holds U+%1").arg(uint(c), 4, 16, QLatin1Char('0'));
        if (c < 0x80 && std::string_view("<>:\"/\\|?*").find(char(c)) != std::string_view::npos)
            return QStringLiteral("holds \"%1\"").arg(QChar(c));
    }
    if (!name.isEmpty() && name.front().isSpace())
        return QStringLiteral("starts with a blank");
    if (!name.isEmpty() && (name.back().isSpace() || name.back() == u'.'))
        return QStringLiteral("ends with a blank or a dot");
    // A Windows device whatever follows the first dot: CON, PRN, AUX, NUL, COM0-9, LPT0-9.
    static const QRegularExpression device(
        QStringLiteral("^(CON|PRN|AUX|NUL|COM[0-9\u00b9\u00b2\u00b3]|LPT[0-9\u00b9\u00b2\u00b3])\\s*(\\.|$)"),
        QRegularExpression::CaseInsensitiveOption);
    if (device.match(name).hasMatch())
        return QStringLiteral("names a device");
    return QString();
}

} // namespace velto::test
