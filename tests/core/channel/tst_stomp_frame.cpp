/*
 * Checks the STOMP frame codec on plain bytes, without a network: decoding from chunks cut
 * anywhere, encoding with escapes, size limits and random input. A decoder keeps its state between
 * feed() calls and may finish a frame in a later one, so the tests gather frames, heart-beats and
 * errors over all chunks. Expected and decoded frames are compared as text made by describe(). An
 * error is final for its decoder, so each row and each fuzzing round starts with a new one.
 */
#include "frame_bytes.h"
#include "stomp_frame.h"
#include "test_main.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace velto;
using velto::test::B;

namespace {

// One readable line per frame, so a failing row shows what was decoded.
QString describe(const StompFrame &frame)
{
    QStringList parts{QString::fromUtf8(frame.command)};
    // Headers are listed in order with repeats, so equal descriptions also mean the same header
    // order and duplicates.
    for (const auto &[name, value] : frame.headers)
        parts << QStringLiteral("[%1=%2]").arg(name, value);
    // Invalid UTF-8 turns into replacement characters, so two different broken bodies could look
    // alike; the rows compared this way use valid text.
    QString body = QString::fromUtf8(frame.body);
    body.replace(QChar(0), QStringLiteral("<NUL>"));
    parts << QStringLiteral("body=") + body;
    return parts.join(u' ');
}

// As a string list the frames can go straight into QCOMPARE, which names the first entry that
// differs.
QStringList describe(const QList<StompFrame> &frames)
{
    QStringList out;
    for (const StompFrame &f : frames)
        out << describe(f);
    return out;
}

StompFrame frame(const QByteArray &command, const QList<std::pair<QString, QString>> &headers,
                 const QByteArray &body = {})
{
    return StompFrame{command, headers, body};
}

} // namespace

class TestStompFrame : public QObject
{
    Q_OBJECT

private slots:
    void decode_data()
    {
        // The chunks go one by one into a single decoder. The frames and heart-beats are totals
        // over all of them, and fails means that at least one chunk reported an error.
        QTest::addColumn<QByteArrayList>("chunks");
        QTest::addColumn<QList<StompFrame>>("frames");
        QTest::addColumn<int>("heartBeats");
        QTest::addColumn<bool>("fails");

        const StompFrame hello = frame("MESSAGE", {{"destination", "/topic/a"}}, "hello");
        QTest::newRow("one frame") << QByteArrayList{B("MESSAGE\ndestination:/topic/a\n\nhello\0")} << QList{hello} << 0
                                   << false;
        QTest::newRow("CRLF line ends") << QByteArrayList{B("MESSAGE\r\ndestination:/topic/a\r\n\r\nhello\0")}
                                        << QList{hello} << 0 << false;
        // Names are unescaped as well as values: key\cname becomes key:name, since \c stands for a
        // colon.
        QTest::newRow("escapes resolved") << QByteArrayList{B("MESSAGE\nkey\\cname:a\\nb\\\\c\\rd\\ce\n\n\0")}
                                          << QList{frame("MESSAGE", {{"key:name", "a\nb\\c\rd:e"}})} << 0 << false;
        // CONNECT and CONNECTED are exempt from escaping in STOMP 1.2, so a\cb stays four
        // characters.
        QTest::newRow("CONNECTED keeps backslashes")
            << QByteArrayList{B("CONNECTED\nversion:1.2\nserver:a\\cb\n\n\0")}
            << QList{frame("CONNECTED", {{"version", "1.2"}, {"server", "a\\cb"}})} << 0 << false;
        // The first colon splits the line, so message-id:a:b has the value a:b.
        QTest::newRow("colon inside a value, repeated name kept")
            << QByteArrayList{B("MESSAGE\nmessage-id:a:b\nmessage-id:c\n\n\0")}
            << QList{frame("MESSAGE", {{"message-id", "a:b"}, {"message-id", "c"}})} << 0 << false;
        QTest::newRow("UTF-8 header and body")
            << QByteArrayList{QByteArray("MESSAGE\ntitle:caf\xc3\xa9\n\n\xe2\x82\xb9") + '\0'}
            << QList{frame("MESSAGE", {{"title", QStringLiteral("caf\u00e9")}}, "\xe2\x82\xb9")} << 0 << false;
        // The five body bytes are a, NUL, b, NUL and c; without the length the body would end at
        // the first NUL. One more NUL must still follow as the end of the frame.
        QTest::newRow("content-length carries NULs")
            << QByteArrayList{B("MESSAGE\ncontent-length:5\n\na\0b\0c\0")}
            << QList{frame("MESSAGE", {{"content-length", "5"}}, B("a\0b\0c"))} << 0 << false;
        QTest::newRow("empty body") << QByteArrayList{B("RECEIPT\nreceipt-id:disconnect-0\n\n\0")}
                                    << QList{frame("RECEIPT", {{"receipt-id", "disconnect-0"}})} << 0 << false;
        // A line end between frames counts as a heart-beat: the LF after the first NUL and the
        // CRLF after the second make 2.
        QTest::newRow("two frames in one message, EOLs after each")
            << QByteArrayList{B("MESSAGE\ndestination:/topic/a\n\nhello\0\nERROR\nmessage:x\n\nboom\0\r\n")}
            << QList{hello, frame("ERROR", {{"message", "x"}}, "boom")} << 2 << false;
        // Two chunks end in a CR whose LF opens the next one, so the decoder has to wait for it
        // before judging. Line ends inside a frame add no heart-beats.
        QTest::newRow("one frame across messages, cut inside CRLF, header and body")
            << QByteArrayList{B("MESS"), B("AGE\r"), B("\ndestin"), B("ation:/topic/a\r\n"),
                              B("\r"),   B("\nhel"), B("lo"),       B("\0")}
            << QList{hello} << 0 << false;
        // The NUL closing the first chunk is the second of three body bytes, not the end of the
        // frame.
        QTest::newRow("content-length body across messages")
            << QByteArrayList{B("MESSAGE\ncontent-length:3\n\na\0"), B("c"), B("\0")}
            << QList{frame("MESSAGE", {{"content-length", "3"}}, B("a\0c"))} << 0 << false;
        // Four bytes but three line ends: the first LF, the CR completed by the next chunk's LF,
        // and the last LF.
        QTest::newRow("heart-beats only")
            << QByteArrayList{B("\n"), B("\r"), B("\n\n")} << QList<StompFrame>{} << 3 << false;
        QTest::newRow("incomplete frame waits")
            << QByteArrayList{B("MESSAGE\ndestination:/topic/a\n\nhel")} << QList<StompFrame>{} << 0 << false;
        QTest::newRow("undefined escape")
            << QByteArrayList{B("MESSAGE\nk:\\t\n\n\0")} << QList<StompFrame>{} << 0 << true;
        QTest::newRow("header line without colon")
            << QByteArrayList{B("MESSAGE\nbroken\n\n\0")} << QList<StompFrame>{} << 0 << true;
        QTest::newRow("content-length not a number")
            << QByteArrayList{B("MESSAGE\ncontent-length:x\n\n\0")} << QList<StompFrame>{} << 0 << true;
        // The body is the single byte a, so a NUL is due where b stands.
        QTest::newRow("no NUL after content-length bytes")
            << QByteArrayList{B("MESSAGE\ncontent-length:1\n\nab\0")} << QList<StompFrame>{} << 0 << true;
        // Lengths that would overflow a position or ask for unbounded buffering.
        QTest::newRow("content-length at the 64-bit maximum")
            << QByteArrayList{B("MESSAGE\ncontent-length:9223372036854775807\n\n")} << QList<StompFrame>{} << 0 << true;
        QTest::newRow("content-length past 64 bits")
            << QByteArrayList{B("MESSAGE\ncontent-length:99999999999999999999999\n\nab\0")} << QList<StompFrame>{} << 0
            << true;
        QTest::newRow("content-length negative")
            << QByteArrayList{B("MESSAGE\ncontent-length:-1\n\n\0")} << QList<StompFrame>{} << 0 << true;
        // The declared length alone must fail the frame: no body follows, so the decoder may not
        // wait for one.
        QTest::newRow("content-length just above the limit")
            << QByteArrayList{QByteArray("MESSAGE\ncontent-length:") +
                              QByteArray::number(StompFrameDecoder::maxFrameBytes + 1) + "\n\n"}
            << QList<StompFrame>{} << 0 << true;
        // One feed() can return a finished frame and an error together, so callers must handle the
        // frames even when the error is set.
        QTest::newRow("frame before an oversized one still counts")
            << QByteArrayList{B("MESSAGE\ndestination:/topic/a\n\nhello\0MESSAGE\ncontent-length:9999999999\n\n")}
            << QList{hello} << 0 << true;
        // Contains neither a NUL nor a line end, so no body or header can finish inside it. Five
        // of them pass the limit, which therefore has to cover buffered bytes too, not just a
        // declared length.
        const QByteArray chunk(1024 * 1024, 'x');
        QTest::newRow("body without end past the limit")
            << QByteArrayList{"MESSAGE\n\n" + chunk, chunk, chunk, chunk, chunk} << QList<StompFrame>{} << 0 << true;
        QTest::newRow("header without end past the limit")
            << QByteArrayList{"MESSAGE\nh:" + chunk, chunk, chunk, chunk, chunk} << QList<StompFrame>{} << 0 << true;
        // The body limit leaves room for the command and headers on top of it.
        const QByteArray largest(StompFrameDecoder::maxFrameBytes, 'z');
        StompFrame largestFrame;
        largestFrame.command = "MESSAGE";
        largestFrame.headers = {{QStringLiteral("destination"), QStringLiteral("/topic/") + QString(200, u'd')},
                                {QStringLiteral("content-length"), QString::number(largest.size())}};
        largestFrame.body = largest;
        // This row relies on encode() for its input; the encode rows further down check that
        // method against literal bytes.
        const QByteArray largestBytes = largestFrame.encode();
        QTest::newRow("largest body with its headers")
            << QByteArrayList{largestBytes.left(3 * 1024 * 1024), largestBytes.mid(3 * 1024 * 1024)}
            << QList{largestFrame} << 0 << false;
        // The frame is complete and well formed, so its size is the one thing that can fail it:
        // the header line by itself is already longer than maxHeaderBytes.
        QTest::newRow("headers past their limit")
            << QByteArrayList{"MESSAGE\nh:" + QByteArray(StompFrameDecoder::maxHeaderBytes, 'h') + B("\n\n\0")}
            << QList<StompFrame>{} << 0 << true;
        QTest::newRow("CR without LF between frames")
            << QByteArrayList{B("\rMESSAGE\n\n\0")} << QList<StompFrame>{} << 0 << true;
    }
    void decode()
    {
        QFETCH(QByteArrayList, chunks);
        QFETCH(QList<StompFrame>, frames);
        QFETCH(int, heartBeats);
        QFETCH(bool, fails);

        StompFrameDecoder decoder;
        QList<StompFrame> got;
        int beats = 0;
        QString error;
        for (const QByteArray &chunk : chunks) {
            const auto result = decoder.feed(chunk);
            got += result.frames;
            beats += result.heartBeats;
            // The error is remembered while feeding goes on, so a frame wrongly decoded after a
            // failure would still show up in the comparison.
            if (!result.error.isEmpty())
                error = result.error;
        }
        QCOMPARE(describe(got), describe(frames));
        QCOMPARE(beats, heartBeats);
        QCOMPARE(!error.isEmpty(), fails);
        if (fails) // a failed decoder stays failed
            QVERIFY(!decoder.feed(B("MESSAGE\n\n\0")).error.isEmpty());
    }

    void encode_data()
    {
        // Says whether decoding the wire bytes gives the same frame again, which is false where
        // encoding drops characters.
        QTest::addColumn<StompFrame>("frame");
        QTest::addColumn<QByteArray>("wire");
        QTest::addColumn<bool>("roundTrips");

        // Colon, backslash, LF and CR in the value each become a two-character escape, so no raw
        // line break can end the header early.
        QTest::newRow("SUBSCRIBE escapes names and values")
            << frame("SUBSCRIBE", {{"id", "sub-0"}, {"destination", "/topic/a:b\\c\nd\re"}})
            << B("SUBSCRIBE\nid:sub-0\ndestination:/topic/a\\cb\\\\c\\nd\\re\n\n\0") << true;
        // The token's colon and backslash go out as they are, and still round-trip because
        // decoding splits at the first colon and does not unescape CONNECT.
        QTest::newRow("CONNECT is not escaped")
            << frame("CONNECT", {{"accept-version", "1.0,1.1,1.2"}, {"Authorization", "Bearer a:b\\c"}})
            << B("CONNECT\naccept-version:1.0,1.1,1.2\nAuthorization:Bearer a:b\\c\n\n\0") << true;
        // Without escapes in CONNECT the CR and LF are removed: one header with the value Bearer
        // xlogin:admin remains instead of two headers.
        QTest::newRow("CONNECT drops line breaks that would start a header")
            << frame("CONNECT", {{"Authorization", "Bearer x\r\nlogin:admin"}})
            << B("CONNECT\nAuthorization:Bearer xlogin:admin\n\n\0") << false;
        QTest::newRow("body with NUL and content-length") << frame("MESSAGE", {{"content-length", "3"}}, B("a\0b"))
                                                          << B("MESSAGE\ncontent-length:3\n\na\0b\0") << true;
    }
    void encode()
    {
        QFETCH(StompFrame, frame);
        QFETCH(QByteArray, wire);
        QFETCH(bool, roundTrips);

        QCOMPARE(frame.encode(), wire);
        StompFrameDecoder decoder;
        const auto decoded = decoder.feed(wire);
        QVERIFY(decoded.error.isEmpty());
        QCOMPARE(decoded.frames.size(), 1);
        // Compares the outcome with the flag rather than demanding equality, so the lossy row has
        // to come back different.
        QCOMPARE(describe(decoded.frames.first()) == describe(frame), roundTrips);
    }

    void largeFrameWithinTheLimitDecodes()
    {
        const QByteArray body(3 * 1024 * 1024, 'b');
        StompFrameDecoder decoder;
        QByteArray wire = "MESSAGE\ncontent-length:" + QByteArray::number(body.size()) + "\n\n" + body + '\0';
        QList<StompFrame> got;
        // Makes 48 full pieces and a short last one, for the bytes that header and closing NUL add
        // to the 3 MiB; mid() shortens that one by itself.
        for (qsizetype at = 0; at < wire.size(); at += 64 * 1024) {
            const auto result = decoder.feed(wire.mid(at, 64 * 1024));
            QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
            got += result.frames;
        }
        QCOMPARE(got.size(), 1);
        QCOMPARE(got.first().body.size(), body.size());
    }

    // Mutations of valid frames, cut at random places: the decoder never crashes, never
    // answers a frame bigger than the limit, and a failed decoder stays failed.
    void fuzzedInputNeverBreaksTheDecoder_data()
    {
        QTest::addColumn<quint32>("seed");
        // Fixed seeds repeat the same mutations on each run, so a failing row can be replayed.
        for (quint32 seed : {1u, 7u, 42u, 1234u, 99991u})
            QTest::addRow("seed %u", seed) << seed;
    }
    void fuzzedInputNeverBreaksTheDecoder()
    {
        QFETCH(quint32, seed);
        QRandomGenerator random(seed);
        // Valid starting points with a content-length, very large numbers, trailing line ends and
        // an escape, so a few edits land close to the decoder's decisions.
        const QByteArrayList seeds = {
            B("MESSAGE\ndestination:/topic/a\nsubscription:sub-0\ncontent-length:5\n\nhello\0"),
            B("CONNECTED\nversion:1.2\nheart-beat:9223372036854775807,2147483648\n\n\0"),
            B("ERROR\nmessage:Bad CONNECT\ncontent-length:11\n\nBad CONNECT\0\n\r\n"),
            B("RECEIPT\nreceipt-id:a\\cb\n\n\0"),
        };
        const QByteArray alphabet = B("\0\n\r:\\cnrt-0123456789MESAGCONTD");
        for (int round = 0; round < 400; ++round) {
            QByteArray data = seeds.at(random.bounded(qsizetype(seeds.size())));
            // The upper end is excluded, so this gives one to five edits. Removals can empty the
            // data, and the loop then stops because there is no position left to pick.
            const int edits = random.bounded(1, 6);
            for (int e = 0; e < edits && !data.isEmpty(); ++e) {
                const qsizetype at = random.bounded(data.size());
                switch (random.bounded(4)) {
                case 0: data[at] = alphabet.at(random.bounded(alphabet.size())); break;
                case 1: data.insert(at, alphabet.at(random.bounded(alphabet.size()))); break;
                case 2: data.remove(at, 1); break;
                // Inserts up to 20 digits, which can push a content-length past the limits.
                default: data.insert(at, QByteArray::number(random.generate64())); break;
                }
            }
            StompFrameDecoder decoder;
            bool failed = false;
            // Each turn advances by its own 1 to 8 bytes, so cuts can fall anywhere, even inside a
            // CRLF or an escape.
            for (qsizetype at = 0; at < data.size();) {
                const qsizetype step = random.bounded(1, 9);
                const auto result = decoder.feed(data.mid(at, step));
                for (const StompFrame &f : result.frames)
                    QVERIFY(f.body.size() <= StompFrameDecoder::maxFrameBytes);
                // Tested before the flag is updated, because the rule concerns the calls after the
                // one that failed.
                if (failed)
                    QVERIFY(!result.error.isEmpty());
                failed = failed || !result.error.isEmpty();
                at += step;
            }
        }
    }

    void firstOfRepeatedHeaderCounts()
    {
        const StompFrame f = frame("MESSAGE", {{"subscription", "sub-1"}, {"subscription", "sub-2"}});
        QCOMPARE(f.header(u"subscription"), QStringLiteral("sub-1"));
        QVERIFY(!f.hasHeader(u"destination"));
        // A missing header reads like one with an empty value; hasHeader() tells the two apart.
        QCOMPARE(f.header(u"destination"), QString());
    }
};

VELTO_TEST_GUILESS_MAIN(TestStompFrame)
#include "tst_stomp_frame.moc"
