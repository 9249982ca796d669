#pragma once

#include "shared_records.h"

#include <QBuffer>
#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QPdfDocument;

namespace velto {

// The page that shows one stored file (a PDF or an image) from its base64 content, and
// saves it where the user picks. PDFs are read from memory: a report never touches a
// temporary file.
//
// QML:
//   fileId, fileName   inputs; start() loads the file once
//   loading            the load request is running
//   downloading        a save is running (the Download button is disabled)
//   content            "image" | "pdf" | "unsupported" | "error" (after loading)
//   errorText          the error view's message ("Error: ...", "Failed to load file", ...)
//   image, imageSize   the decoded image (an opaque value for MemoryImageItem) and its size
//   pdf                the document held in memory (for PdfPageItem), pageCount its pages
// download() saves through FileDialogs. Signals: message(kind, text) for the page's own
// snack bars, kind "success" or "error".
class FileViewerController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString fileId READ fileId WRITE setFileId NOTIFY inputChanged)
    Q_PROPERTY(QString fileName READ fileName WRITE setFileName NOTIFY inputChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(bool downloading READ downloading NOTIFY downloadingChanged)
    Q_PROPERTY(QString content READ content NOTIFY contentChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY contentChanged)
    Q_PROPERTY(QVariant image READ imageValue NOTIFY contentChanged)
    Q_PROPERTY(QSize imageSize READ imageSize NOTIFY contentChanged)
    Q_PROPERTY(QObject *pdf READ pdfObject CONSTANT)
    Q_PROPERTY(int pageCount READ pageCount NOTIFY contentChanged)

public:
    explicit FileViewerController(QObject *parent = nullptr);
    ~FileViewerController() override;

    QString fileId() const { return m_fileId; }
    void setFileId(const QString &id);
    QString fileName() const { return m_fileName; }
    void setFileName(const QString &name);
    bool loading() const { return m_loading; }
    bool downloading() const { return m_downloading; }
    QString content() const { return m_content; }
    QString errorText() const { return m_errorText; }
    QImage image() const { return m_image; }
    QVariant imageValue() const { return m_image; }
    QSize imageSize() const { return m_image.size(); }
    QPdfDocument *pdf() const { return m_pdf; }
    QObject *pdfObject() const;
    int pageCount() const;

    // The extension a save gets from the type ("" when the table has none).
    static QString ensureExtension(const QString &mimeType);
    // The file name cleaned (FileNameHelper::clean), or "file" when nothing usable remains.
    static QString safeName(const QString &name);
    // The save dialog's initial name: the safe name with its extension fixed by the type.
    static QString suggestedName(const QString &fileName, const QString &mimeType);
    // The record's bytes, or the decoding error's text.
    struct Decoded
    {
        QByteArray bytes;
        QString error; // empty on success
    };
    static Decoded decode(const std::optional<FileBase64> &record);

    Q_INVOKABLE void start();
    Q_INVOKABLE void download();

signals:
    void inputChanged();
    void loadingChanged();
    void downloadingChanged();
    void contentChanged();
    void message(const QString &kind, const QString &text);

private:
    void show(const std::optional<FileBase64> &record);
    void showError(const QString &text);
    void setLoading(bool loading);
    void setDownloading(bool downloading);

    QString m_fileId;
    QString m_fileName;
    bool m_started = false;
    bool m_loading = true;
    bool m_downloading = false;
    QString m_content;
    QString m_errorText;
    std::optional<FileBase64> m_record;
    QByteArray m_bytes;
    QBuffer m_buffer;
    QImage m_image;
    QPdfDocument *m_pdf;
};

} // namespace velto
