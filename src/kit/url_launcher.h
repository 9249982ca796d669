#pragma once

#include <QUrl>

namespace velto {

// Opens links in an outside application (telephone, messages, maps, documents). The
// application's launcher hands them to the desktop; tests install a recording one.
class UrlLauncher
{
public:
    virtual ~UrlLauncher() = default;

    // Whether some application takes links of this kind.
    virtual bool canLaunch(const QUrl &url) = 0;
    // False when the link could not be handed over.
    virtual bool open(const QUrl &url) = 0;

    // Asks canLaunch first and opens only then; false when it was not opened.
    static bool launch(const QUrl &url);

    // The installed launcher, the desktop's by default.
    static UrlLauncher *instance();
    // Not owned; nullptr restores the default.
    static void setInstance(UrlLauncher *launcher);
};

} // namespace velto
