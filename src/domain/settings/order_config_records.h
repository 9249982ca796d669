#pragma once

// The records that only the order configuration, notification and entity
// configuration calls carry.

#include "record_fwd.h"

namespace velto {

// One order configuration value of a lab. configValue always travels as text;
// valueType names its kind ("NUMERIC", "AMOUNT", "FLOAT", "BOOLEAN", ...).
struct ProviderConfig
{
    QString id;
    QString providerId;
    std::optional<QString> scope;
    std::optional<QString> entityId;
    std::optional<QString> groupLabel;
    std::optional<QString> groupKey;
    QString configKey;
    QString configLabel;
    std::optional<QString> configDescription;
    QString configValue;
    QString valueType;

    VELTO_RECORD(ProviderConfig);
};

// One notification switch of an order event on one channel.
struct NotificationConfig
{
    QString id;
    QString notificationChannel;
    QString event;
    std::optional<QString> entityId;
    QString providerId;
    QString userRole;
    QString userScope;
    QString vertical;
    bool active = false;
    bool disabled = false;

    VELTO_RECORD(NotificationConfig);
};

// One channel of an order event with its switches.
struct NotificationChannelConfig
{
    QString channel;
    QList<NotificationConfig> notifications;

    VELTO_RECORD(NotificationChannelConfig);
};

// One setting of a lab from the entity configuration service.
struct ConfigResponse
{
    QString configKey;
    QString configValue;

    VELTO_RECORD(ConfigResponse);
};

} // namespace velto
