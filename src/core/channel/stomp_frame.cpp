/*
 * Converts STOMP frames to bytes and back. Encoding turns one frame into its wire form; the
 * decoder gathers incoming bytes in a buffer that lasts between calls, cuts off what is complete
 * and keeps the rest for the next call. Both directions ask the same function whether a command
 * uses escapes, so they agree on header text. A decoding error sticks until the decoder is reset,
 * since the place where the next frame starts is lost.
 */
#include "stomp_frame.h"

namespace velto {

namespace {

// CONNECT and CONNECTED are read and written without escapes, as STOMP 1.0 peers expect.
bool usesEscapes(const QByteArray &command)
{
    return command != "CONNECT" && command != "CONNECTED";
}

// Works byte by byte on UTF-8: every byte of a multi-byte character is 0x80 or above, so none is
// mistaken for a backslash, CR, LF or colon. With escapes "a:b" becomes "a\cb"; without them the
// colon stays.
QByteArray escaped(const QString &text, bool escapes)
{
    const QByteArray raw = text.toUtf8();
    QByteArray out;
    out.reserve(raw.size());
    for (const char c : raw) {
        if (!escapes) {
            if (c != '\r' && c != '\n')
                out += c;
            continue;
        }
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\r': out += "\\r"; break;
        case '\n': out += "\\n"; break;
        case ':': out += "\\c"; break;
        default: out += c;
        }
    }
    return out;
}

// False on an escape that STOMP 1.2 does not define (a fatal protocol error).
bool unescape(const QByteArray &raw, QByteArray &out)
{
    out.clear();
    out.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw[i] != '\\') {
            out += raw[i];
            continue;
        }
        // Steps onto the letter after the backslash, so an escaped backslash followed by 'n'
        // decodes to a backslash and an 'n', not to a line feed. A backslash at the very end has
        // no letter and fails.
        if (++i >= raw.size())
            return false;
        switch (raw[i]) {
        case '\\': out += '\\'; break;
        case 'r': out += '\r'; break;
        case 'n': out += '\n'; break;
        case 'c': out += ':'; break;
        default: return false;
        }
    }
    return true;
}

} // namespace

QString StompFrame::header(QStringView name) const
{
    for (const auto &[key, value] : headers) {
        if (key == name)
            return value;
    }
    // A null string stands for a missing header; hasHeader() tells that apart from a header with
    // an empty value.
    return {};
}

bool StompFrame::hasHeader(QStringView name) const
{
    for (const auto &entry : headers) {
        if (entry.first == name)
            return true;
    }
    return false;
}

StompFrame &StompFrame::addHeader(const QString &name, const QString &value)
{
    // Appends without looking for the name, so adding it a second time does not change what
    // header() answers.
    headers.append({name, value});
    return *this;
}

QByteArray StompFrame::encode() const
{
    const bool escapes = usesEscapes(command);
    QByteArray out = command + '\n';
    for (const auto &[name, value] : headers)
        out += escaped(name, escapes) + ':' + escaped(value, escapes) + '\n';
    out += '\n';
    out += body;
    out += '\0';
    return out;
}

void StompFrameDecoder::reset()
{
    // Drops a half-received frame too, so that its bytes are not joined to the first ones of
    // another connection.
    m_buffer.clear();
    m_error.clear();
}

StompFrameDecoder::Result StompFrameDecoder::feed(const QByteArray &data)
{
    Result result;
    if (!m_error.isEmpty()) {
        result.error = m_error;
        return result;
    }
    m_buffer += data;
    // Frames completed earlier in the same call stay in the result beside the error. The buffer is
    // emptied here, so pos no longer fits it and the caller must return at once.
    auto fail = [&](const QString &why) {
        m_error = why;
        m_buffer.clear();
        result.error = why;
        return result;
    };

    qsizetype pos = 0;
    // pos moves on only past a whole heart-beat or frame. A break leaves it at the start of the
    // unfinished frame, which is read again from its command when more bytes arrive.
    while (pos < m_buffer.size()) {
        // EOLs between frames are heart-beats.
        if (m_buffer[pos] == '\n') {
            ++result.heartBeats;
            ++pos;
            continue;
        }
        if (m_buffer[pos] == '\r') {
            if (pos + 1 >= m_buffer.size())
                break; // the LF may come with the next message
            if (m_buffer[pos + 1] != '\n')
                return fail(QStringLiteral("a CR not followed by LF between frames"));
            ++result.heartBeats;
            pos += 2;
            continue;
        }

        // Command and header lines, up to the blank line.
        StompFrame frame;
        qsizetype lineStart = pos;
        qsizetype bodyStart = -1;
        bool first = true;
        while (true) {
            const qsizetype lf = m_buffer.indexOf('\n', lineStart);
            if (lf < 0)
                break;
            QByteArray line = m_buffer.mid(lineStart, lf - lineStart);
            if (line.endsWith('\r'))
                line.chop(1);
            lineStart = lf + 1;
            if (first) {
                // Not empty: line ends before the command were consumed as heart-beats above.
                frame.command = line;
                first = false;
                continue;
            }
            if (line.isEmpty()) {
                bodyStart = lineStart;
                break;
            }
            // Split before unescaping, at the first colon: "a\cb:1:2" gives the name "a:b" and the
            // value "1:2".
            const qsizetype colon = line.indexOf(':');
            if (colon < 0)
                return fail(
                    QStringLiteral("a header line without ':' in a %1 frame").arg(QString::fromLatin1(frame.command)));
            QByteArray name = line.left(colon);
            QByteArray value = line.mid(colon + 1);
            if (usesEscapes(frame.command)) {
                QByteArray n, v;
                if (!unescape(name, n) || !unescape(value, v))
                    return fail(QStringLiteral("an undefined escape in a %1 frame header")
                                    .arg(QString::fromLatin1(frame.command)));
                name = n;
                value = v;
            }
            frame.headers.append({QString::fromUtf8(name), QString::fromUtf8(value)});
        }
        if (bodyStart < 0) {
            if (m_buffer.size() - pos > maxHeaderBytes)
                return fail(QStringLiteral("%1 bytes of headers without their end, above the limit of %2")
                                .arg(m_buffer.size() - pos)
                                .arg(maxHeaderBytes));
            break; // headers incomplete
        }
        // Checked again for finished headers, which may have arrived in one piece without ever
        // waiting.
        if (bodyStart - pos > maxHeaderBytes)
            return fail(
                QStringLiteral("%1 bytes of headers, above the limit of %2").arg(bodyStart - pos).arg(maxHeaderBytes));

        qsizetype end = -1; // index of the closing NUL
        if (frame.hasHeader(u"content-length")) {
            bool ok = false;
            const qlonglong length = frame.header(u"content-length").trimmed().toLongLong(&ok);
            if (!ok || length < 0)
                return fail(QStringLiteral("a content-length that is not a byte count"));
            // Tested before the sum below, which therefore cannot overflow.
            if (length > maxFrameBytes)
                return fail(QStringLiteral("a content-length of %1 bytes, above the limit of %2")
                                .arg(length)
                                .arg(maxFrameBytes));
            // The NUL must be there as well: with the body at 10 and a length of 5 it sits at
            // index 15, so 16 bytes are needed.
            if (m_buffer.size() <= bodyStart + length)
                break; // body or its NUL still to come
            end = bodyStart + qsizetype(length);
            if (m_buffer[end] != '\0')
                return fail(QStringLiteral("no NUL after content-length bytes"));
        } else {
            end = m_buffer.indexOf('\0', bodyStart);
            if (end < 0)
                break;
        }
        frame.body = m_buffer.mid(bodyStart, end - bodyStart);
        result.frames.append(std::move(frame));
        pos = end + 1;
    }
    // Reached by a frame without content-length whose NUL does not come; the other waiting frames
    // are held within this sum by the two limits above.
    if (m_buffer.size() - pos > maxBufferedBytes) {
        const qsizetype waiting = m_buffer.size() - pos;
        fail(QStringLiteral("%1 bytes without the end of a frame, above the limit of %2")
                 .arg(waiting)
                 .arg(maxBufferedBytes));
        return result; // frames completed before it still count
    }
    // Removed once after the loop, so the indexes used in it stay valid.
    m_buffer.remove(0, pos);
    return result;
}

} // namespace velto
