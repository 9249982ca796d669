#pragma once

// The full record of one lab order, as every order call of the order service answers it.
// It computes nothing: amounts, statuses, labels and flags are the backend's values, and
// its times (but a report's dateCreated) stay the texts that were sent.

#include "enums.h"
#include "option.h"
#include "order/appointment_slot.h"
#include "order/order_lines.h"
#include "order/order_parties.h"
#include "order/order_workflow.h"

namespace velto {

struct LabOrderItem
{
    QString id;
    QString labName;
    QString labId;
    Option department;
    Option serviceType;
    QString workflowType; // a code compared upper-cased; not the enumeration, any text reads
    std::optional<QString> channel;
    std::optional<QString> checkoutSource;
    std::optional<QString> partnerType;
    ConsumerProfile patient;
    std::optional<ConsumerAddress> address;
    std::optional<Location> customerLocation;
    QList<LabOrderLineItem> items; // empty when absent or null
    std::optional<AppointmentSlot> slot;
    std::optional<QString> appointmentDate;
    std::optional<bool> slotBookedByConsumer;
    std::optional<qint64> reScheduleCount;
    std::optional<QString> rescheduleReason;
    std::optional<QString> cancellationReason;
    std::optional<Phlebotomist> phlebotomist;
    std::optional<Technician> technician;
    std::optional<QString> equipmentDetails;
    QString status;
    QString stage;
    QString statusLabel;
    Option paymentOption;
    std::optional<double> subTotal;
    std::optional<double> itemDiscount;
    std::optional<double> promoDiscount;
    std::optional<double> referralDiscount;
    std::optional<qint64> loyaltyPointsRedeemed;
    std::optional<double> slotFee;
    std::optional<double> distanceFee;
    std::optional<double> valueBasedFee;
    std::optional<double> collectionFees;
    std::optional<double> totalTax;
    std::optional<double> totalDiscount;
    std::optional<double> subtotalAfterDiscounts;
    std::optional<double> totalWithFeesAndTax;
    double total = 0;
    double paid = 0;
    double balance = 0;
    std::optional<PrescriberType> prescriberType;
    std::optional<PrescribedDoctor> prescribedDoctor;
    std::optional<QString> specialInstructions;
    std::optional<QString> internalNote;
    std::optional<bool> slaBreached;
    std::optional<QString> lastSlaCheckAt;
    std::optional<QString> slaBreachReason;
    std::optional<bool> referralCommissionApplicable;
    std::optional<double> commissionPercentage;
    std::optional<double> platformDiscount;
    std::optional<double> providerOrderAmount;
    std::optional<double> veltoCommission;
    std::optional<QString> reportGeneratedDate;
    std::optional<QList<LabReport>> reports;
    bool archived = false;       // false when absent or null
    std::optional<bool> isRated; // travels as "rated"
    QString createdAt;
    std::optional<QString> updatedAt;
    std::optional<QList<LabOrderEvent>> allowedEvents;
    std::optional<QList<LabOrderAction>> allowedActions;
    std::optional<QList<OrderTimelineEntry>> timeline;
    std::optional<QList<Refund>> refunds;
    std::optional<double> totalRefunded;

    VELTO_RECORD(LabOrderItem);
};

} // namespace velto
