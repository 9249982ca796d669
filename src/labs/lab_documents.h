#pragma once

#include "shared_records.h"

#include <QAbstractListModel>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace velto {

class ActionRunner;

// The documents step of the lab wizard: the document types the server defines, the
// documents that go out with the lab (a loaded lab's, then every upload appended), one
// card per type, and the mandatory types that still lack a document.
//
// Roles, one row per type in the server's order: title, slug, mandatory, fileName, fileId,
// hasFile (its document has a file), hasId (stored with the lab: it can be viewed),
// verified, uploadAllowed, canRemove (a file not yet stored with the lab).
// QML: upload(row) asks for a file and uploads it; remove(row); view(row) emits
// viewRequested(fileId, fileName); busy while an upload runs.
class LabDocuments : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the lab wizard")
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(int typeCount READ rowCount NOTIFY typesChanged)

public:
    enum Role {
        TitleRole = Qt::UserRole + 1,
        SlugRole,
        MandatoryRole,
        FileNameRole,
        FileIdRole,
        HasFileRole,
        HasIdRole,
        VerifiedRole,
        UploadAllowedRole,
        CanRemoveRole
    };

    explicit LabDocuments(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Whether a file may be uploaded for a type: always while creating; never while the
    // loaded lab is being verified; not for a mandatory type of an active lab.
    static bool isUploadAllowed(bool labLoaded, const std::optional<QString> &labStatus, const DocumentType &type);
    // The name a chosen file is sent under: the last part of its path, with either kind
    // of separator.
    static QString uploadName(const QString &path);

    void setTypes(const QList<DocumentType> &types);
    const QList<DocumentType> &types() const { return m_types; }
    // The loaded lab's documents and status (edit mode).
    void setLab(const QList<Document> &documents, const std::optional<QString> &status);
    const QList<Document> &documents() const { return m_documents; }
    // The document of a type: the first of that type, or a blank one.
    Document documentOf(const QString &slug) const;
    // The titles, in the types' order, of the mandatory types without any document.
    QStringList missingMandatory() const;

    // An uploaded file becomes a document of the type at `row`.
    void addUploaded(int row, const File &file);
    Q_INVOKABLE void upload(int row);
    // Every document of the row's type goes.
    Q_INVOKABLE void remove(int row);
    Q_INVOKABLE void view(int row);
    // Loads the types; a failure leaves none (and so nothing is required at Submit).
    void fetchTypes();

    bool busy() const;

signals:
    void busyChanged();
    void typesChanged();
    void viewRequested(const QString &fileId, const QString &fileName);

private:
    void uploadFile(int row, const QString &path);
    void refreshRows();

    QList<DocumentType> m_types;
    QList<Document> m_documents;
    bool m_labLoaded = false;
    std::optional<QString> m_labStatus;
    ActionRunner *m_actions;
};

} // namespace velto
