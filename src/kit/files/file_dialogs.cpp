#include "file_dialogs.h"

#include <QFileDialog>
#include <QPromise>

#include <memory>

namespace velto {

namespace {

// The platform's dialogs, shown without blocking: the answer comes when the user closes
// the dialog.
class NativeFileDialogs : public FileDialogs
{
public:
    QFuture<std::optional<QString>> saveFile(const QString &suggestedName, const QList<TypeGroup> &groups,
                                             const QString &title) override
    {
        QStringList filters;
        for (const TypeGroup &g : groups) {
            QStringList patterns;
            for (const QString &ext : g.extensions)
                patterns << QStringLiteral("*.") + ext;
            filters << g.label + QStringLiteral(" (") + patterns.join(u' ') + QLatin1Char(')');
        }
        auto *dialog = new QFileDialog(nullptr, title, QString(), filters.join(QStringLiteral(";;")));
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->selectFile(suggestedName);
        return ask(dialog);
    }

    QFuture<std::optional<QString>> openFile(const QStringList &extensions) override
    {
        QStringList patterns;
        for (const QString &ext : extensions)
            patterns << QStringLiteral("*.") + ext;
        auto *dialog = new QFileDialog(nullptr, QString(), QString(), patterns.join(u' '));
        dialog->setFileMode(QFileDialog::ExistingFile);
        return ask(dialog);
    }

private:
    static QFuture<std::optional<QString>> ask(QFileDialog *dialog)
    {
        auto promise = std::make_shared<QPromise<std::optional<QString>>>();
        promise->start();
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(dialog, &QFileDialog::finished, dialog, [promise, dialog](int result) {
            const QStringList files = dialog->selectedFiles();
            promise->addResult(result == QDialog::Accepted && !files.isEmpty() ? std::optional<QString>(files.first())
                                                                               : std::nullopt);
            promise->finish();
        });
        dialog->open();
        return promise->future();
    }
};

FileDialogs *g_installed = nullptr;

} // namespace

FileDialogs *FileDialogs::instance()
{
    static NativeFileDialogs native;
    return g_installed ? g_installed : &native;
}

void FileDialogs::setInstance(FileDialogs *dialogs)
{
    g_installed = dialogs;
}

} // namespace velto
