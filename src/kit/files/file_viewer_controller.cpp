/*
 * Fetches one file as base64 text, decodes it and picks a view from its mime type; on request it
 * decodes the kept record again and writes it to a chosen path. start() sends the request once,
 * and both of its outcomes go through show(), which sets the content state, before the loading
 * flag drops. download() works from the record that show() stored, so it has nothing to save until
 * loading has ended. Failures reach the page through message() or the error text.
 */
#include "file_viewer_controller.h"

#include "file_dialogs.h"
#include "file_name_helper.h"
#include "future_helper.h"
#include "order/file_api.h"
#include "whole_file.h"

#include <QPdfDocument>

#include <exception>
#include <stdexcept>

namespace velto {

namespace {

const QString kInvalidData = QStringLiteral("Invalid file data");
const QString kInvalidBase64 = QStringLiteral("Invalid base64 data");

} // namespace

FileViewerController::FileViewerController(QObject *parent) : QObject(parent), m_pdf(new QPdfDocument(this)) {}

// As a child of this object the document would otherwise be deleted by the QObject destructor,
// which runs after the member m_buffer is gone.
FileViewerController::~FileViewerController()
{
    // The document reads from the buffer: let it go first.
    delete m_pdf;
}

void FileViewerController::setFileId(const QString &id)
{
    if (m_fileId == id)
        return;
    m_fileId = id;
    emit inputChanged();
}

void FileViewerController::setFileName(const QString &name)
{
    if (m_fileName == name)
        return;
    m_fileName = name;
    emit inputChanged();
}

QObject *FileViewerController::pdfObject() const
{
    return m_pdf;
}

int FileViewerController::pageCount() const
{
    // m_pdf exists from the start, so the content decides: an image or an error counts no pages.
    return m_content == QLatin1String("pdf") ? m_pdf->pageCount() : 0;
}

QString FileViewerController::ensureExtension(const QString &mimeType)
{
    if (mimeType == QLatin1String("application/pdf"))
        return QStringLiteral("pdf");
    if (mimeType == QLatin1String("image/png"))
        return QStringLiteral("png");
    if (mimeType == QLatin1String("image/jpeg"))
        return QStringLiteral("jpg");
    if (mimeType == QLatin1String("image/gif"))
        return QStringLiteral("gif");
    return QString();
}

QString FileViewerController::safeName(const QString &name)
{
    // The name comes from the server: it must not pick the folder or break the name.
    const QString out = FileNameHelper::clean(name);
    return out.isEmpty() ? QStringLiteral("file") : out;
}

QString FileViewerController::suggestedName(const QString &fileName, const QString &mimeType)
{
    const QString name = safeName(fileName);
    const QString ext = ensureExtension(mimeType);
    if (ext.isEmpty())
        return name;
    // Only the last extension is replaced: a cleaned name scan.v2.jpeg with image/png gives
    // scan.v2.png. A dot at index 0 belongs to the name, so .scan becomes .scan.png, and no dot at
    // all (-1) takes the same branch.
    const qsizetype dot = name.lastIndexOf(u'.');
    return (dot > 0 ? name.left(dot) : name) + QLatin1Char('.') + ext;
}

FileViewerController::Decoded FileViewerController::decode(const std::optional<FileBase64> &record)
{
    if (!record || record->base64.isEmpty())
        return {QByteArray(), kInvalidData};
    // Without the abort option Qt skips characters that are not base64 and would return damaged
    // bytes as a success.
    const auto result = QByteArray::fromBase64Encoding(record->base64.toLatin1(),
                                                       QByteArray::AbortOnBase64DecodingErrors);
    if (!result)
        return {QByteArray(), kInvalidBase64};
    return {*result, QString()};
}

void FileViewerController::start()
{
    // m_started is not reset, so a fileId set after the first call does not load another file.
    if (m_started)
        return;
    m_started = true;
    // m_loading is true from construction, so this emits nothing on the first load and the page
    // shows the wait before start() runs.
    setLoading(true);
    // A successful answer without a file is a failure too: it is thrown to the failure branch.
    continueWith(
        FileApi().getFileBase64(m_fileId), this,
        [this](const ApiResponse<FileBase64> &reply) {
            if (reply.success && !reply.data)
                throw std::runtime_error("no file in the answer");
            // A refused request goes on to show() as well, so the page gets both the snack bar
            // and, without data, the error view.
            if (!reply.success)
                emit message(QStringLiteral("error"), QStringLiteral("Failed to load file: ") + reply.message);
            show(reply.data);
            setLoading(false);
        },
        [this](const std::exception &) {
            emit message(QStringLiteral("error"), QStringLiteral("An error occurred while loading the file."));
            show(std::nullopt);
            setLoading(false);
        });
}

void FileViewerController::show(const std::optional<FileBase64> &record)
{
    // Stored before any check, so that download() can still save a file whose type has no view or
    // whose image or PDF could not be opened.
    m_record = record;
    const Decoded decoded = decode(record);
    if (!decoded.error.isEmpty())
        return showError(QStringLiteral("Error: ") + decoded.error);
    if (decoded.bytes.isEmpty())
        return showError(QStringLiteral("Failed to load file"));
    m_bytes = decoded.bytes;
    const QString type = record->mimeType;
    if (type.startsWith(QLatin1String("image/"))) {
        // Qt detects the format from the bytes, so the part of the mime type after "image/" does
        // not have to match.
        m_image = QImage::fromData(m_bytes);
        if (m_image.isNull())
            return showError(QStringLiteral("Failed to load image"));
        m_content = QStringLiteral("image");
    } else if (type == QLatin1String("application/pdf")) {
        // QBuffer ignores setData() while it is open, so the bytes go in first. The buffer is a
        // member because the document goes on reading from it after this method returns.
        m_buffer.setData(m_bytes);
        m_buffer.open(QIODevice::ReadOnly);
        m_pdf->load(&m_buffer);
        if (m_pdf->status() == QPdfDocument::Status::Error)
            return showError(QStringLiteral("Failed to load file"));
        m_content = QStringLiteral("pdf");
    } else {
        m_content = QStringLiteral("unsupported");
    }
    // One signal covers the content, the image and the page count, so it goes out after they are
    // set.
    emit contentChanged();
}

void FileViewerController::showError(const QString &text)
{
    m_content = QStringLiteral("error");
    m_errorText = text;
    emit contentChanged();
}

void FileViewerController::download()
{
    // One save at a time: the flag stays up from before the dialog opens until the save is
    // cancelled, fails or is written, and a call in between does nothing.
    if (m_downloading)
        return;
    if (!m_record) {
        emit message(QStringLiteral("error"), QStringLiteral("No file to download"));
        return;
    }
    // Bytes that do not decode are never written, and the dialog is not even shown.
    const Decoded decoded = decode(m_record);
    if (!decoded.error.isEmpty()) {
        emit message(QStringLiteral("error"), QStringLiteral("Failed to download file: ") + decoded.error);
        return;
    }
    setDownloading(true);
    // The dialog may answer long after this method has returned, so the callback holds its own
    // copy, which shares the data and costs little.
    const QByteArray bytes = decoded.bytes;
    const auto fail = [this](const QString &error) {
        emit message(QStringLiteral("error"), QStringLiteral("Failed to download file: ") + error);
        setDownloading(false);
    };
    continueWith(
        FileDialogs::instance()->saveFile(suggestedName(m_fileName, m_record->mimeType),
                                          {{QStringLiteral("PDF or Images"),
                                            {QStringLiteral("pdf"), QStringLiteral("png"), QStringLiteral("jpg"),
                                             QStringLiteral("jpeg"), QStringLiteral("gif")}}}),
        this,
        [this, bytes, fail](const std::optional<QString> &path) {
            // Cancelling is no failure: the flag drops without a message.
            if (!path) {
                setDownloading(false);
                return;
            }
            // Written here, after the dialog's answer: a report is at most a few
            // megabytes, and a failure is known at once.
            const QString error = writeWholeFile(*path, bytes);
            if (!error.isEmpty())
                return fail(error);
            emit message(QStringLiteral("success"), QStringLiteral("File downloaded successfully"));
            setDownloading(false);
        },
        [fail](const std::exception &e) { fail(QString::fromUtf8(e.what())); });
}

void FileViewerController::setLoading(bool loading)
{
    if (m_loading == loading)
        return;
    m_loading = loading;
    emit loadingChanged();
}

void FileViewerController::setDownloading(bool downloading)
{
    if (m_downloading == downloading)
        return;
    m_downloading = downloading;
    emit downloadingChanged();
}

} // namespace velto
