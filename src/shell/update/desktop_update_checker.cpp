/*
 * Adapts DesktopUpdateHelper to the root view's UpdateChecker interface: the release found becomes
 * a map for the dialog plus its mandatory flag, and no release stays no offer.
 */
#include "desktop_update_checker.h"

#include "desktop_update_helper.h"

namespace velto {

QFuture<std::optional<UpdateOffer>> DesktopUpdateChecker::checkForUpdateAuto(const QString &version)
{
    return DesktopUpdateHelper::checkForUpdateAuto(version).then(
        [](const std::optional<UpdateInfo> &info) -> std::optional<UpdateOffer> {
            if (!info)
                return std::nullopt;
            return UpdateOffer{info->toVariantMap(), info->mandatory};
        });
}

QUrl DesktopUpdateChecker::dialogUrl()
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Velto/Shell/update/qml/UpdateCheckerDialog.qml"));
}

void DesktopUpdateChecker::install(RootServices *services)
{
    // Static, because the services are handed a bare pointer to it that must outlive this call.
    static DesktopUpdateChecker checker;
    services->setUpdateChecker(&checker);
    services->setUpdateDialog(dialogUrl());
}

} // namespace velto
