#pragma once

// One row of a lab's order list: a flat summary of an order.

#include "enums.h"
#include "option.h"
#include "order/order_workflow.h"

namespace velto {

struct LabOrderItem;

struct LabOrderListItem
{
    QString id;
    QString labName;
    QString labId;
    Option department;
    Option serviceType;
    std::optional<QString> channel;
    std::optional<QString> checkoutSource;
    std::optional<QString> partnerType;
    QString patientName;
    std::optional<QString> patientPhone;
    std::optional<bool> slotBookedByConsumer;
    QString status;
    QString stage;
    QString statusLabel;
    double total = 0;
    double paid = 0;
    double balance = 0;
    std::optional<double> platformDiscount;
    std::optional<double> providerOrderAmount;
    std::optional<QString> appointmentSlot;
    std::optional<QString> appointmentDate;
    Option paymentOption;
    QString createdAt;
    std::optional<PrescriberType> prescriberType;
    std::optional<QString> prescribedDoctorName;
    QList<QString> items; // test names; required here
    std::optional<qint64> itemCount;
    std::optional<QList<LabOrderEvent>> allowedEvents;
    bool archived = false;
    std::optional<bool> isRated; // travels as "rated"
    std::optional<QString> phlebotomistName;
    std::optional<QString> technicianName;
    std::optional<bool> slaBreached;
    std::optional<QString> slaBreachReason;

    VELTO_RECORD(LabOrderListItem);

    // The row after an order call made from its card answered `order`: status, stage,
    // label, events, SLA flag and amounts come from the order (its nulls stay nulls),
    // every other field is kept.
    LabOrderListItem patchedWith(const LabOrderItem &order) const;
};

} // namespace velto
