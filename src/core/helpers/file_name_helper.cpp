#include "file_name_helper.h"

#include <QChar>

#include <string_view>

namespace velto {

namespace {

bool dropped(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Control: // C0, DEL, C1
    case QChar::Other_Format:  // bidirectional overrides, zero-width characters, tags
    case QChar::Other_Surrogate:
        return true;
    default:
        break;
    }
    return c < 0x80 && std::string_view("<>:\"/\\|?*").find(char(c)) != std::string_view::npos;
}

} // namespace

QString FileNameHelper::clean(const QString &name)
{
    QString out;
    out.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name.at(i);
        if (c.isHighSurrogate() && i + 1 < name.size() && name.at(i + 1).isLowSurrogate()) {
            if (!dropped(QChar::surrogateToUcs4(c, name.at(i + 1))))
                out += name.mid(i, 2);
            ++i;
        } else if (!dropped(c.unicode())) { // an unpaired surrogate is dropped as one
            out += c;
        }
    }
    // Blanks at either end and dots at the end are lost or refused by file systems; what
    // stays ends in neither, so a second pass finds nothing to remove.
    qsizetype start = 0;
    while (start < out.size() && out.at(start).isSpace())
        ++start;
    qsizetype end = out.size();
    while (end > start && (out.at(end - 1).isSpace() || out.at(end - 1) == u'.'))
        --end;
    return out.mid(start, end - start);
}

} // namespace velto
