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
    case QChar::Other_Surrogate: return true;
    default: break;
    }
    return c < 0x80 && std::string_view("<>:\"/\\|?*").find(char(c)) != std::string_view::npos;
}

// Windows opens a device, not a file, for these names in any case, whatever follows the
// first dot and with blanks before it ("con .pdf", "Lpt1.tar.gz").
bool namesADevice(const QString &name)
{
    const QString stem = name.section(u'.', 0, 0).trimmed().toUpper();
    if (stem == u"CON" || stem == u"PRN" || stem == u"AUX" || stem == u"NUL")
        return true;
    if (stem.size() != 4 || !(stem.startsWith(u"COM") || stem.startsWith(u"LPT")))
        return false;
    const QChar digit = stem.back(); // COM0 to COM9 and COM¹, COM², COM³ alike
    return (digit >= u'0' && digit <= u'9') || digit == u'\u00b9' || digit == u'\u00b2' || digit == u'\u00b3';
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
    out = out.mid(start, end - start);
    return namesADevice(out) ? QString() : out;
}

} // namespace velto
