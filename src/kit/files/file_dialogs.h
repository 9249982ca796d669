#pragma once

#include <QFuture>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace velto {

// The file dialogs that C++ flows ask for. The application answers them with the platform's
// dialogs, or Qt Quick's where it has none (QuickFileDialog); tests install their own with
// setInstance().
class FileDialogs
{
public:
    // A named group of extensions (without dots) that the dialog offers.
    struct TypeGroup
    {
        QString label;
        QStringList extensions;
    };

    virtual ~FileDialogs() = default;

    // The path the user chose to save to, or nothing when cancelled; `title` names the
    // dialog (empty: the platform's own).
    virtual QFuture<std::optional<QString>> saveFile(const QString &suggestedName, const QList<TypeGroup> &groups,
                                                     const QString &title = QString()) = 0;
    // One existing file with one of the extensions, or nothing when cancelled.
    virtual QFuture<std::optional<QString>> openFile(const QStringList &extensions) = 0;

    // The installed dialogs, the platform's by default.
    static FileDialogs *instance();
    // Not owned; nullptr restores the default.
    static void setInstance(FileDialogs *dialogs);
};

} // namespace velto
