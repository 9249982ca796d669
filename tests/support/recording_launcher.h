#pragma once

#include "clipboard.h"
#include "url_launcher.h"

#include <QList>
#include <QUrl>

namespace velto::test {

// A URL launcher that takes (or refuses) every link and records what it was offered.
class RecordingUrlLauncher : public UrlLauncher
{
public:
    bool accepts = true;
    QList<QUrl> offered;
    QList<QUrl> opened;

    bool canLaunch(const QUrl &url) override
    {
        offered << url;
        return accepts;
    }
    bool open(const QUrl &url) override
    {
        opened << url;
        return true;
    }
};

class RecordingClipboard : public Clipboard
{
public:
    QString content;
    void setText(const QString &text) override { content = text; }
    QString text() const override { return content; }
};

} // namespace velto::test
