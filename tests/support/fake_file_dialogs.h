#pragma once

#include "file_dialogs.h"

#include <QFuture>
#include <QList>

namespace velto::test {

// Answers the file dialogs from queues and records what it was asked.
class FakeFileDialogs : public FileDialogs
{
public:
    QList<std::optional<QString>> answers;
    QStringList suggested; // the initial names of the save dialogs
    QStringList titles;    // and their titles
    QList<QList<TypeGroup>> groups;
    QList<QStringList> openedWith; // the extensions of the open dialogs

    QFuture<std::optional<QString>> saveFile(const QString &suggestedName, const QList<TypeGroup> &typeGroups,
                                             const QString &title) override
    {
        suggested << suggestedName;
        titles << title;
        groups << typeGroups;
        return QtFuture::makeReadyFuture(answers.isEmpty() ? std::optional<QString>() : answers.takeFirst());
    }
    QFuture<std::optional<QString>> openFile(const QStringList &extensions) override
    {
        openedWith << extensions;
        return QtFuture::makeReadyFuture(answers.isEmpty() ? std::optional<QString>() : answers.takeFirst());
    }
};

} // namespace velto::test
