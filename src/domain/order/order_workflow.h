#pragma once

// The workflow that the backend sends with each order: the events a user may trigger,
// the further actions offered, and the order's timeline. The records accept any code;
// what a code does is the order screens' business.

#include "record_fwd.h"

namespace velto {

// One state transition that the user may trigger.
struct LabOrderEvent
{
    QString event;
    QString targetScope;
    QString label;
    std::optional<QString> description;
    QString icon;
    QString color;      // colour token or colour text
    QString actionType; // "BOTTOM_SHEET", "PAYMENT_SHEET", "NAVIGATE_TO_DETAIL", else a transition
    bool requiresRemarks = false;
    std::optional<QString> remarksPrompt;
    qint64 displayOrder = 0;
    bool requiresConfirmation = false;
    std::optional<QString> confirmationTitle;
    std::optional<QString> confirmationMessage;

    VELTO_RECORD(LabOrderEvent);
};

// One further action on an order that is not a state transition.
struct LabOrderAction
{
    QString action;
    QString targetScope;
    QString label;
    std::optional<QString> description;
    QString icon;
    QString color;
    QString actionType; // "FILE_VIEW", "BOTTOM_SHEET", "INTERNAL" (never shown), …
    QString category;
    std::optional<JsonObject> payload; // carried and written back as sent
    bool enabled = false;
    std::optional<QString> disabledReason;
    qint64 displayOrder = 0;

    VELTO_RECORD(LabOrderAction);
};

// One step of the order's history or plan; shown in list order, not sorted by `order`.
struct OrderTimelineEntry
{
    QString title;
    std::optional<QString> subtitle;
    QString status; // "COMPLETED", "ACTIVE", "PENDING", …
    std::optional<DateTime> timestamp;
    std::optional<QString> icon;
    std::optional<QString> iconFamily; // "Lucide" or "Material"
    std::optional<QString> color;
    std::optional<qint64> order; // travels as "orderSequence"
    std::optional<JsonObject> metadata;

    VELTO_RECORD(OrderTimelineEntry);
};

} // namespace velto
