#pragma once

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringView>

#include <utility>

namespace velto {

// One STOMP 1.2 frame. Header names and values are held decoded (escapes resolved); the
// body is raw bytes and may hold NUL when the frame carries a content-length.
struct StompFrame
{
    QByteArray command;
    QList<std::pair<QString, QString>> headers; // in wire order; a repeated name keeps every entry
    QByteArray body;

    // The first entry of a repeated name is the one that counts.
    QString header(QStringView name) const;
    bool hasHeader(QStringView name) const;
    StompFrame &addHeader(const QString &name, const QString &value);

    // Wire form: command, headers, blank line, body, NUL. Headers are escaped except on
    // CONNECT and CONNECTED, which predate escaping; there a CR or LF, which cannot be
    // represented, is dropped so a value cannot smuggle in a header of its own. Adds no
    // header by itself (content-length is the sender's choice).
    QByteArray encode() const;

    bool operator==(const StompFrame &) const = default;
};

// Cuts the bytes of a STOMP connection into frames. A WebSocket message may carry
// several frames, a frame may span messages, and the EOLs between frames are heart-beats.
class StompFrameDecoder
{
public:
    // The largest body accepted: far above any message of this application, low enough
    // that a broken or hostile server cannot make the client buffer without bound. A larger
    // content-length is an error.
    static constexpr qsizetype maxFrameBytes = 4 * 1024 * 1024;
    // Room for the command and headers on top of the largest body; more than this waiting
    // for a frame to complete is an error too.
    static constexpr qsizetype maxHeaderBytes = 64 * 1024;
    static constexpr qsizetype maxBufferedBytes = maxFrameBytes + maxHeaderBytes;

    struct Result
    {
        QList<StompFrame> frames; // every frame that the new data completed
        int heartBeats = 0;       // EOLs seen between frames
        QString error;            // set on a malformed frame; the connection is unusable then
    };

    // Appends the data and answers what it completed. Once failed, the decoder answers the
    // same error until reset().
    Result feed(const QByteArray &data);
    void reset();

private:
    QByteArray m_buffer;
    QString m_error;
};

} // namespace velto

Q_DECLARE_METATYPE(velto::StompFrame)
