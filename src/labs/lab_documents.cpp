/*
 * Lists document types as rows and pairs each with a document through the type's slug. An upload
 * runs from the file picker through the action runner to a new entry in the document list, after
 * which the rows are refreshed. The picker and the request both finish later, when the types may
 * have been replaced, so those steps carry the slug and look the row up again. Permission to
 * upload depends on whether a lab has been loaded and on its status.
 */
#include "lab_documents.h"

#include "action_runner.h"
#include "api_service.h"
#include "file_dialogs.h"
#include "future_helper.h"
#include "lab_api.h"
#include "order/file_api.h"
#include "widget_helper.h"

#include <QFile>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <memory>

Q_DECLARE_LOGGING_CATEGORY(lcLabList)

namespace velto {

namespace {

// Looks at the name alone, not the content. "Scan.PDF" gives "pdf" after lower-casing; anything
// other than pdf and png is sent as JPEG, which covers the jpg and jpeg choices of the picker.
QString mimeOf(const QString &name)
{
    const QString ext = name.section(u'.', -1).toLower();
    if (ext == u"pdf")
        return QStringLiteral("application/pdf");
    if (ext == u"png")
        return QStringLiteral("image/png");
    return QStringLiteral("image/jpeg");
}

// The key under which the runner tracks the upload. busy() and uploadFile() must use the same one,
// or busy would not follow the upload.
constexpr auto kUpload = "upload";

} // namespace

LabDocuments::LabDocuments(QObject *parent) : QAbstractListModel(parent), m_actions(new ActionRunner(this))
{
    connect(m_actions, &ActionRunner::busyChanged, this, &LabDocuments::busyChanged);
}

bool LabDocuments::busy() const
{
    return m_actions->isBusy(QLatin1String(kUpload));
}

int LabDocuments::rowCount(const QModelIndex &parent) const
{
    // A flat list: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(m_types.size());
}

QHash<int, QByteArray> LabDocuments::roleNames() const
{
    return {{TitleRole, "title"},        {SlugRole, "slug"},         {MandatoryRole, "mandatory"},
            {FileNameRole, "fileName"},  {FileIdRole, "fileId"},     {HasFileRole, "hasFile"},
            {HasIdRole, "hasId"},        {VerifiedRole, "verified"}, {UploadAllowedRole, "uploadAllowed"},
            {CanRemoveRole, "canRemove"}};
}

QVariant LabDocuments::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const DocumentType &type = m_types.at(index.row());
    // A type without a document gets a blank one, so the file roles below need no separate case
    // for it.
    const Document doc = documentOf(type.slug);
    const bool hasFile = !doc.fileId.isEmpty();
    switch (role) {
    case TitleRole: return type.title;
    case SlugRole: return type.slug;
    case MandatoryRole: return type.mandatory;
    case FileNameRole: return doc.fileName.value_or(QString());
    case FileIdRole: return doc.fileId;
    case HasFileRole: return hasFile;
    case HasIdRole: return doc.id.has_value();
    case VerifiedRole: return doc.verified;
    case UploadAllowedRole: return isUploadAllowed(m_labLoaded, m_labStatus, type);
    case CanRemoveRole: return hasFile && !doc.id.has_value();
    default: return {};
    }
}

bool LabDocuments::isUploadAllowed(bool labLoaded, const std::optional<QString> &labStatus, const DocumentType &type)
{
    if (!labLoaded)
        return true;
    const QString status = labStatus.value_or(QString());
    if (status == u"PENDING_VERIFICATION" || status == u"VERIFICATION_IN_PROGRESS")
        return false;
    // For an active lab a mandatory type gives !(true && true), so no upload, while an optional
    // type gives !(true && false) and stays open. A loaded lab without a status compares as an
    // empty string and is allowed.
    return !(status == u"ACTIVE" && type.mandatory);
}

QString LabDocuments::uploadName(const QString &path)
{
    static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
    // Splits at each slash or backslash, so "C:\docs/scan.pdf" gives "scan.pdf". split() returns
    // at least one part even for an empty path, so last() has something to return.
    return path.split(separators).last();
}

void LabDocuments::setTypes(const QList<DocumentType> &types)
{
    // The number of rows may change, so the whole model is reset. typesChanged follows the reset
    // because typeCount reads the new size.
    beginResetModel();
    m_types = types;
    endResetModel();
    emit typesChanged();
}

void LabDocuments::setLab(const QList<Document> &documents, const std::optional<QString> &status)
{
    // Replaces the whole document list, including uploads added before. From here on the status
    // limits uploads, and that can change every row, hence the reset.
    beginResetModel();
    m_documents = documents;
    m_labLoaded = true;
    m_labStatus = status;
    endResetModel();
}

Document LabDocuments::documentOf(const QString &slug) const
{
    for (const Document &doc : m_documents)
        if (doc.documentType == slug)
            return doc;
    return Document();
}

QStringList LabDocuments::missingMandatory() const
{
    QStringList out;
    for (const DocumentType &type : m_types) {
        if (!type.mandatory)
            continue;
        // Presence is decided by slug alone; the document's file id and verified flag play no
        // part.
        const bool present = std::any_of(m_documents.cbegin(), m_documents.cend(),
                                         [&](const Document &doc) { return doc.documentType == type.slug; });
        if (!present)
            out.append(type.title);
    }
    return out;
}

void LabDocuments::refreshRows()
{
    // With no types the last row would be -1, which is no valid index. With three types the signal
    // spans rows 0 to 2, and as it names no roles, views reread all of them.
    if (!m_types.isEmpty())
        emit dataChanged(index(0), index(int(m_types.size()) - 1));
}

void LabDocuments::addUploaded(int row, const File &file)
{
    if (row < 0 || row >= m_types.size())
        return;
    const DocumentType &type = m_types.at(row);
    // No id is assigned, as the document is not yet stored with the lab. The canRemove role relies
    // on that, and view() refuses a document without an id.
    Document doc;
    doc.documentType = type.slug;
    doc.documentLabel = type.title;
    doc.fileId = file.id;
    doc.fileName = file.name;
    doc.verified = false;
    m_documents.append(doc);
    refreshRows();
}

void LabDocuments::remove(int row)
{
    if (row < 0 || row >= m_types.size())
        return;
    const QString slug = m_types.at(row).slug;
    // Removes every match, since documentOf() would otherwise bring up the next document with this
    // slug.
    m_documents.removeIf([&](const Document &doc) { return doc.documentType == slug; });
    refreshRows();
}

void LabDocuments::view(int row)
{
    if (row < 0 || row >= m_types.size())
        return;
    const Document doc = documentOf(m_types.at(row).slug);
    if (!doc.id || doc.fileId.isEmpty())
        return;
    // The viewer needs a name; a stored document without one is shown under its type's title.
    emit viewRequested(doc.fileId, doc.fileName.value_or(m_types.at(row).title));
}

void LabDocuments::upload(int row)
{
    if (busy() || row < 0 || row >= m_types.size())
        return;
    // A verified document blocks a new upload for its type, even where the lab's status would
    // allow one.
    if (!isUploadAllowed(m_labLoaded, m_labStatus, m_types.at(row)) || documentOf(m_types.at(row).slug).verified)
        return;
    const QString slug = m_types.at(row).slug;
    continueWith(FileDialogs::instance()->openFile(
                     {QStringLiteral("pdf"), QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg")}),
                 this, [this, slug](const std::optional<QString> &path) {
                     // The types may have been reloaded while the picker was open, so the row is
                     // found again by slug. A cancelled choice or a type that is gone ends the
                     // upload here.
                     const auto at = std::find_if(m_types.cbegin(), m_types.cend(),
                                                  [&](const DocumentType &t) { return t.slug == slug; });
                     if (path && !path->isEmpty() && at != m_types.cend())
                         uploadFile(int(at - m_types.cbegin()), *path);
                 });
}

// The row must be valid: it is used to read the slug without a range check. upload() has just
// looked it up.
void LabDocuments::uploadFile(int row, const QString &path)
{
    QFile file(path);
    // A file that cannot be read stops the upload without a message.
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QString name = uploadName(path);
    MultipartForm form;
    form.addFile(QStringLiteral("file"), name, file.readAll(), mimeOf(name));
    form.addField(QStringLiteral("uploadType"), QStringLiteral("DOCUMENT"));
    form.addField(QStringLiteral("entity"), QStringLiteral("LAB"));
    // Copied before the request starts, so the outcome can find the type even if its row has
    // moved.
    const QString slug = m_types.at(row).slug;
    // The answer's file, kept for the outcome.
    const auto uploaded = std::make_shared<std::optional<File>>();
    Action action;
    action.call = [form, uploaded](const std::optional<QString> &) {
        return FileApi().upload(form).then([uploaded](const ApiResponse<File> &reply) {
            // A success without a file would leave nothing to add, so it is turned into a failure
            // with its own message.
            if (reply.success && !reply.data) {
                const QString error = QStringLiteral("the upload answered no file");
                qCWarning(lcLabList).noquote() << "Error uploading document: " + error;
                return ActionAnswer{false, QStringLiteral("An error occurred: ") + error, {}};
            }
            *uploaded = reply.data;
            return ActionAnswer{reply.success, reply.message, {}};
        });
    };
    action.errorPrefix = QStringLiteral("An error occurred: ");
    m_actions->run(QLatin1String(kUpload), action,
                   [this, slug, uploaded](ActionRunner::Outcome outcome, const ActionAnswer &) {
                       // ActionAnswer carries a success flag and a message, so the file itself
                       // comes through the shared pointer. If no type has this slug any more, the
                       // loop below adds nothing.
                       if (outcome != ActionRunner::Succeeded || !*uploaded)
                           return;
                       for (int i = 0; i < m_types.size(); ++i) {
                           if (m_types.at(i).slug == slug) {
                               addUploaded(i, **uploaded);
                               break;
                           }
                       }
                   });
}

void LabDocuments::fetchTypes()
{
    // The empty error handler swallows the failure and leaves the types as they were. On a first
    // load that is an empty list, so missingMandatory() returns nothing.
    continueWith(
        LabApi().getDocumentTypes(), this, [this](const QList<DocumentType> &types) { setTypes(types); },
        [](const std::exception &) {});
}

} // namespace velto
