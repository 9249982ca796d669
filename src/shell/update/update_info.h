#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

namespace velto {

// A release that the update check found.
struct UpdateInfo
{
    QString latestVersion;
    QString releaseNotes;
    QString url;
    QString filename;
    bool mandatory = false; // "mandatory" or "force_update"

    bool operator==(const UpdateInfo &) const = default;

    // The form QML passes around: {latestVersion, releaseNotes, url, filename, mandatory}.
    QVariantMap toVariantMap() const;
    // Nothing unless the value is such a map with a version and a URL.
    static std::optional<UpdateInfo> fromVariant(const QVariant &value);
};

} // namespace velto
