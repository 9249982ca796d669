#pragma once

#include "record_fwd.h"

namespace velto {

// One navigation entry that the backend grants; entries may nest.
struct NavItem
{
    QString id;
    QString label;
    QString route;
    std::optional<QString> icon;
    std::optional<QString> iconType;
    QString placement = QStringLiteral("primary"); // also when absent
    qint64 order = 0;                              // also when absent
    std::optional<QString> entity;
    std::optional<QString> entityId; // null for a global entry
    QList<QString> requiredCapabilities;
    QList<NavItem> children;

    VELTO_RECORD(NavItem);
};

// What the signed-in user may reach: the landing route, verticals and navigation.
struct AccessDescriptor
{
    std::optional<QString> landingRoute;
    QList<QString> verticals;
    QList<NavItem> navigation;

    VELTO_RECORD(AccessDescriptor);
};

} // namespace velto
