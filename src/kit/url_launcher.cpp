#include "url_launcher.h"

#include <QDesktopServices>

namespace velto {

namespace {

class DesktopUrlLauncher : public UrlLauncher
{
public:
    // The desktop cannot tell in advance which schemes it serves: a valid link with a
    // scheme is offered, and a refusal shows as open() returning false.
    bool canLaunch(const QUrl &url) override { return url.isValid() && !url.scheme().isEmpty(); }
    bool open(const QUrl &url) override { return QDesktopServices::openUrl(url); }
};

UrlLauncher *g_installedLauncher = nullptr;

} // namespace

bool UrlLauncher::launch(const QUrl &url)
{
    UrlLauncher *launcher = instance();
    return launcher->canLaunch(url) && launcher->open(url);
}

UrlLauncher *UrlLauncher::instance()
{
    static DesktopUrlLauncher desktop;
    return g_installedLauncher ? g_installedLauncher : &desktop;
}

void UrlLauncher::setInstance(UrlLauncher *launcher)
{
    g_installedLauncher = launcher;
}

} // namespace velto
