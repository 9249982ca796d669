// Files of the demo orders: a picture report (a PNG drawn here), and uploads kept with
// their bytes so that an uploaded report opens with what was sent.

#include "demo_data.h"

#include "stub_backend.h"

#include <QBuffer>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QRegularExpression>

#include <nlohmann/json.hpp>

#include <memory>

namespace velto::test {

namespace {

using Json = nlohmann::ordered_json;

// Must keep its trailing slash: the file id is whatever follows this prefix in the path.
const QString kBase64 = QStringLiteral("/svc/file/getBase64/");
const QString kUpload = QStringLiteral("/svc/file/upload");

// A small scanned-looking result sheet with a trace across it.
QByteArray demoPng()
{
    QImage image(640, 420, QImage::Format_RGB32);
    image.fill(QColor(0xFA, 0xFA, 0xF5));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(0x1F, 0x3A, 0x68));
    QFont font = p.font();
    font.setPixelSize(22);
    font.setBold(true);
    p.setFont(font);
    p.drawText(24, 44, QStringLiteral("Velto Diagnostics - Lipid Profile (scan)"));
    font.setPixelSize(14);
    font.setBold(false);
    p.setFont(font);
    const char *const rows[] = {"Total cholesterol   182 mg/dL", "HDL                  52 mg/dL",
                                "LDL                 108 mg/dL", "Triglycerides       110 mg/dL"};
    int y = 90;
    for (const char *row : rows) {
        p.drawText(32, y, QString::fromLatin1(row));
        y += 26;
    }
    p.setPen(QPen(QColor(0xC2, 0x18, 0x5B), 2));
    QPointF last(24, 330);
    for (int x = 24; x < 616; x += 8) {
        // Every twelfth step is a peak at y 270, the first at x = 96; the steps between cycle
        // through 330, 324 and 318.
        const QPointF next(x, 330 - ((x / 8) % 12 == 0 ? 60 : (x / 8) % 3 * 6));
        p.drawLine(last, next);
        last = next;
    }
    p.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// Wraps the bytes in the success envelope that both the sample picture and the kept uploads are
// answered with.
QByteArray base64Answer(const char *mime, const QByteArray &bytes)
{
    return QByteArray::fromStdString(
        Json{{"success", true},
             {"message", ""},
             {"data", Json{{"mimeType", mime}, {"base64", bytes.toBase64().toStdString()}}}}
            .dump());
}

// The bytes of the multipart part named "file", or nothing.
QByteArray filePart(const RecordedRequest &r)
{
    const QByteArray type = r.headers.value("content-type");
    const qsizetype at = type.indexOf("boundary=");
    if (at < 0)
        return {};
    // In the body each delimiter is the header's boundary with two dashes in front; 9 is the
    // length of "boundary=".
    QByteArray boundary = "--" + type.mid(at + 9);
    // The header may quote the boundary, but the body does not: --"abc" has 7 characters, so
    // mid(3, 3) takes abc.
    if (boundary.startsWith("--\"") && boundary.endsWith('"'))
        boundary = "--" + boundary.mid(3, boundary.size() - 4);
    // What lies between two delimiters is one part. The closing delimiter starts with the same
    // bytes, so the last part is found too.
    for (qsizetype from = r.body.indexOf(boundary); from >= 0;) {
        const qsizetype next = r.body.indexOf(boundary, from + boundary.size());
        if (next < 0)
            break;
        const QByteArray part = r.body.mid(from + boundary.size(), next - from - boundary.size());
        const qsizetype headerEnd = part.indexOf("\r\n\r\n");
        // Just the part's headers are searched, so file content that happens to hold this text
        // does not match.
        if (headerEnd >= 0 && part.left(headerEnd).contains("name=\"file\"")) {
            QByteArray content = part.mid(headerEnd + 4);
            // The line break before a delimiter belongs to the delimiter. One is removed, so a
            // file's own final newline survives.
            if (content.endsWith("\r\n"))
                content.chop(2);
            return content;
        }
        from = next;
    }
    return {};
}

} // namespace

// Call this after the upload and base64 handlers are registered, because it wraps them. Without
// them it stops early, with the sample picture as its one route.
void installDemoOrderFiles(StubBackend &backend)
{
    const QByteArray png = demoPng();
    backend.on("GET", kBase64 + QStringLiteral("FILE-88103"),
               [png](const RecordedRequest &) { return StubReply::json(base64Answer("image/png", png)); });

    // Uploads answer as before and keep their bytes; a kept file opens with them.
    auto kept = std::make_shared<QMap<QString, QByteArray>>();
    // Both handlers are fetched before the new ones are registered, so the wrappers delegate to
    // the earlier behaviour and not to themselves. "any" merely completes a path for the lookup.
    const StubHandler upload = backend.handler("POST", kUpload);
    const StubHandler base64 = backend.handler("GET", kBase64 + QStringLiteral("any"));
    if (!upload || !base64)
        return;
    backend.on("POST", kUpload, [upload, kept](const RecordedRequest &r) {
        StubReply reply = upload(r);
        // With exceptions off, an unreadable answer becomes a discarded value, fails is_object()
        // and is passed on without keeping anything.
        const Json answer = Json::parse(reply.body.toStdString(), nullptr, false);
        if (answer.is_object() && answer.value("success", false) && answer["data"].is_object())
            kept->insert(QString::fromStdString(answer["data"].value("id", "")), filePart(r));
        return reply;
    });
    backend.onPrefix("GET", kBase64, [base64, kept](const RecordedRequest &r) {
        const QString id = r.path.mid(kBase64.size());
        // Kept uploads come first; other ids fall through to the earlier handler.
        if (kept->contains(id))
            return StubReply::json(base64Answer("application/pdf", kept->value(id)));
        return base64(r);
    });
}

} // namespace velto::test
