#pragma once

#include "root_services.h"

namespace velto {

// The root view's start-up check: checkForUpdateAuto, offered to the update dialog.
class DesktopUpdateChecker : public UpdateChecker
{
public:
    QFuture<std::optional<UpdateOffer>> checkForUpdateAuto(const QString &version) override;

    // The dialog the root view shows with the offer (UpdateCheckerDialog.qml).
    static QUrl dialogUrl();
    // Hands the process-wide checker and the dialog to the root view.
    static void install(RootServices *services);
};

} // namespace velto
