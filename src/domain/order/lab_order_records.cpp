/*
 * Describes the full lab order and its list row to the record code, and refreshes a row from a
 * full order. The two records share many names but not every type or default, so each has its own
 * list. patchedWith() carries the changing values from the order into a copy of the row, which
 * lets a list show the result of an order call without being loaded again. It needs the complete
 * LabOrderItem, which the row's header only declares; that is why both headers are included here.
 */
#include "record.h"

#include "order/lab_order_item.h"
#include "order/lab_order_list_item.h"

namespace velto {

auto LabOrderItem::fields()
{
    // The list follows the order of the struct's declaration. A member added to the struct has to
    // be added here as well, or code that works through this list will not see it. Two fields have
    // a fallback: items becomes an empty list and archived becomes false, so readers of these need
    // no null check. isRated keeps its own name in the record but travels under the key "rated";
    // renaming the member must leave that key alone.
    return std::tuple{
        field(&LabOrderItem::id, "id"),
        field(&LabOrderItem::labName, "labName"),
        field(&LabOrderItem::labId, "labId"),
        field(&LabOrderItem::department, "department"),
        field(&LabOrderItem::serviceType, "serviceType"),
        field(&LabOrderItem::workflowType, "workflowType"),
        field(&LabOrderItem::channel, "channel"),
        field(&LabOrderItem::checkoutSource, "checkoutSource"),
        field(&LabOrderItem::partnerType, "partnerType"),
        field(&LabOrderItem::patient, "patient"),
        field(&LabOrderItem::address, "address"),
        field(&LabOrderItem::customerLocation, "customerLocation"),
        field(&LabOrderItem::items, "items").orDefault({}),
        field(&LabOrderItem::slot, "slot"),
        field(&LabOrderItem::appointmentDate, "appointmentDate"),
        field(&LabOrderItem::slotBookedByConsumer, "slotBookedByConsumer"),
        field(&LabOrderItem::reScheduleCount, "reScheduleCount"),
        field(&LabOrderItem::rescheduleReason, "rescheduleReason"),
        field(&LabOrderItem::cancellationReason, "cancellationReason"),
        field(&LabOrderItem::phlebotomist, "phlebotomist"),
        field(&LabOrderItem::technician, "technician"),
        field(&LabOrderItem::equipmentDetails, "equipmentDetails"),
        field(&LabOrderItem::status, "status"),
        field(&LabOrderItem::stage, "stage"),
        field(&LabOrderItem::statusLabel, "statusLabel"),
        field(&LabOrderItem::paymentOption, "paymentOption"),
        field(&LabOrderItem::subTotal, "subTotal"),
        field(&LabOrderItem::itemDiscount, "itemDiscount"),
        field(&LabOrderItem::promoDiscount, "promoDiscount"),
        field(&LabOrderItem::referralDiscount, "referralDiscount"),
        field(&LabOrderItem::loyaltyPointsRedeemed, "loyaltyPointsRedeemed"),
        field(&LabOrderItem::slotFee, "slotFee"),
        field(&LabOrderItem::distanceFee, "distanceFee"),
        field(&LabOrderItem::valueBasedFee, "valueBasedFee"),
        field(&LabOrderItem::collectionFees, "collectionFees"),
        field(&LabOrderItem::totalTax, "totalTax"),
        field(&LabOrderItem::totalDiscount, "totalDiscount"),
        field(&LabOrderItem::subtotalAfterDiscounts, "subtotalAfterDiscounts"),
        field(&LabOrderItem::totalWithFeesAndTax, "totalWithFeesAndTax"),
        field(&LabOrderItem::total, "total"),
        field(&LabOrderItem::paid, "paid"),
        field(&LabOrderItem::balance, "balance"),
        field(&LabOrderItem::prescriberType, "prescriberType"),
        field(&LabOrderItem::prescribedDoctor, "prescribedDoctor"),
        field(&LabOrderItem::specialInstructions, "specialInstructions"),
        field(&LabOrderItem::internalNote, "internalNote"),
        field(&LabOrderItem::slaBreached, "slaBreached"),
        field(&LabOrderItem::lastSlaCheckAt, "lastSlaCheckAt"),
        field(&LabOrderItem::slaBreachReason, "slaBreachReason"),
        field(&LabOrderItem::referralCommissionApplicable, "referralCommissionApplicable"),
        field(&LabOrderItem::commissionPercentage, "commissionPercentage"),
        field(&LabOrderItem::platformDiscount, "platformDiscount"),
        field(&LabOrderItem::providerOrderAmount, "providerOrderAmount"),
        field(&LabOrderItem::veltoCommission, "veltoCommission"),
        field(&LabOrderItem::reportGeneratedDate, "reportGeneratedDate"),
        field(&LabOrderItem::reports, "reports"),
        field(&LabOrderItem::archived, "archived").orDefault(false),
        field(&LabOrderItem::isRated, "isRated").jsonKey("rated"),
        field(&LabOrderItem::createdAt, "createdAt"),
        field(&LabOrderItem::updatedAt, "updatedAt"),
        field(&LabOrderItem::allowedEvents, "allowedEvents"),
        field(&LabOrderItem::allowedActions, "allowedActions"),
        field(&LabOrderItem::timeline, "timeline"),
        field(&LabOrderItem::refunds, "refunds"),
        field(&LabOrderItem::totalRefunded, "totalRefunded"),
    };
}
VELTO_DEFINE_RECORD(LabOrderItem)

auto LabOrderListItem::fields()
{
    // Several names match the full order but differ in content. items holds plain test names here,
    // not line items, and has no fallback to an empty list. archived has no orDefault either. The
    // patient, doctor, phlebotomist and technician appear as flat name fields instead of nested
    // records, so a value cannot simply be moved from one record to the other by its name.
    return std::tuple{
        field(&LabOrderListItem::id, "id"),
        field(&LabOrderListItem::labName, "labName"),
        field(&LabOrderListItem::labId, "labId"),
        field(&LabOrderListItem::department, "department"),
        field(&LabOrderListItem::serviceType, "serviceType"),
        field(&LabOrderListItem::channel, "channel"),
        field(&LabOrderListItem::checkoutSource, "checkoutSource"),
        field(&LabOrderListItem::partnerType, "partnerType"),
        field(&LabOrderListItem::patientName, "patientName"),
        field(&LabOrderListItem::patientPhone, "patientPhone"),
        field(&LabOrderListItem::slotBookedByConsumer, "slotBookedByConsumer"),
        field(&LabOrderListItem::status, "status"),
        field(&LabOrderListItem::stage, "stage"),
        field(&LabOrderListItem::statusLabel, "statusLabel"),
        field(&LabOrderListItem::total, "total"),
        field(&LabOrderListItem::paid, "paid"),
        field(&LabOrderListItem::balance, "balance"),
        field(&LabOrderListItem::platformDiscount, "platformDiscount"),
        field(&LabOrderListItem::providerOrderAmount, "providerOrderAmount"),
        field(&LabOrderListItem::appointmentSlot, "appointmentSlot"),
        field(&LabOrderListItem::appointmentDate, "appointmentDate"),
        field(&LabOrderListItem::paymentOption, "paymentOption"),
        field(&LabOrderListItem::createdAt, "createdAt"),
        field(&LabOrderListItem::prescriberType, "prescriberType"),
        field(&LabOrderListItem::prescribedDoctorName, "prescribedDoctorName"),
        field(&LabOrderListItem::items, "items"),
        field(&LabOrderListItem::itemCount, "itemCount"),
        field(&LabOrderListItem::allowedEvents, "allowedEvents"),
        field(&LabOrderListItem::archived, "archived"),
        field(&LabOrderListItem::isRated, "isRated").jsonKey("rated"),
        field(&LabOrderListItem::phlebotomistName, "phlebotomistName"),
        field(&LabOrderListItem::technicianName, "technicianName"),
        field(&LabOrderListItem::slaBreached, "slaBreached"),
        field(&LabOrderListItem::slaBreachReason, "slaBreachReason"),
    };
}
VELTO_DEFINE_RECORD(LabOrderListItem)

LabOrderListItem LabOrderListItem::patchedWith(const LabOrderItem &order) const
{
    // Works on a copy, so the row the caller holds is unchanged and the result has to be put in
    // its place. The ids are not compared: the caller must pass the order this row stands for, or
    // the row would show one order's name with another's status.
    LabOrderListItem row = *this;
    row.status = order.status;
    row.stage = order.stage;
    row.statusLabel = order.statusLabel;
    // The three amounts are taken together so that they agree with each other. A row with total
    // 500, paid 0 and balance 500, patched with an order that has 500 paid and balance 0, becomes
    // 500, 500 and 0. platformDiscount and providerOrderAmount keep the row's values.
    row.total = order.total;
    row.paid = order.paid;
    row.balance = order.balance;
    // The whole optional is assigned, not merged: events that were allowed before the call
    // disappear unless the order lists them again, and a null in the order clears the row's list.
    // This matters because the new status may allow different events.
    row.allowedEvents = order.allowedEvents;
    // Three states are carried over: an order with a null flag resets a row that had true or false
    // to null.
    row.slaBreached = order.slaBreached;
    return row;
}

} // namespace velto
