#pragma once

#include "prompter.h"

#include <QFuture>
#include <QList>
#include <QString>

#include <optional>

namespace velto::test {

// Answers confirmations and remarks from queues and records what it was asked.
class FakePrompter : public Prompter
{
public:
    struct Asked
    {
        QString kind; // "confirm" or "text"
        QString title;
        QString text; // the message or the hint
    };
    QList<std::optional<bool>> confirmAnswers;
    QList<std::optional<QString>> textAnswers;
    QList<Asked> asked;

    QFuture<std::optional<bool>> confirm(const QString &title, const QString &message) override
    {
        asked.append({QStringLiteral("confirm"), title, message});
        return QtFuture::makeReadyFuture(confirmAnswers.isEmpty() ? std::optional<bool>() : confirmAnswers.takeFirst());
    }
    QFuture<std::optional<QString>> askText(const QString &title, const QString &hint) override
    {
        asked.append({QStringLiteral("text"), title, hint});
        return QtFuture::makeReadyFuture(textAnswers.isEmpty() ? std::optional<QString>() : textAnswers.takeFirst());
    }
};

} // namespace velto::test
