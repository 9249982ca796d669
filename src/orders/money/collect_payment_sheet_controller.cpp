#include "collect_payment_sheet_controller.h"

#include "future_helper.h"
#include "json_value.h"
#include "money_format.h"
#include "order/lab_order_api.h"
#include "order_access.h"
#include "widget_helper.h"


#include <nlohmann/json.hpp>

#include <exception>

namespace velto {

namespace {

// The payload as the action carried it, or nothing.
std::optional<Json> payloadJson(const QVariant &payload)
{
    if (payload.metaType() != QMetaType::fromType<JsonObject>())
        return std::nullopt;
    return payload.value<JsonObject>().json();
}

} // namespace

CollectPaymentSheetController::CollectPaymentSheetController(QObject *parent) : QObject(parent) {}

void CollectPaymentSheetController::setOrder(const QVariant &order)
{
    m_orderValue = order;
    m_order = orders::fromVariant(order);
    emit inputChanged();
}

void CollectPaymentSheetController::setPayload(const QVariant &payload)
{
    m_payload = payload;
    emit inputChanged();
}

double CollectPaymentSheetController::amount() const
{
    const auto payload = payloadJson(m_payload);
    if (payload && payload->contains("amount") && (*payload)["amount"].is_number())
        return (*payload)["amount"].get<double>();
    return m_order ? m_order->balance : 0;
}

QString CollectPaymentSheetController::amountText() const
{
    return money::format(amount());
}

QString CollectPaymentSheetController::dueText() const
{
    return money::format(m_order ? m_order->balance : 0);
}

QString CollectPaymentSheetController::noticeText() const
{
    return QStringLiteral("By confirming, you acknowledge that you have received ") + amountText() +
           QStringLiteral(" from the patient and the payment will be marked as collected.");
}

void CollectPaymentSheetController::submit()
{
    if (!m_order || m_submitting)
        return;
    setSubmitting(true);
    const auto payload = payloadJson(m_payload);
    continueWith(
        LabOrderApi().collectPayment(m_order->labId, m_order->id, payload ? &*payload : nullptr), this,
        [this](const ApiResponse<LabOrderItem> &reply) {
            WidgetHelper::instance()->showToast(reply.message,
                                                reply.success ? QStringLiteral("success") : QStringLiteral("error"));
            setSubmitting(false);
            if (reply.success)
                emit done(reply.data ? orders::toVariant(*reply.data) : QVariant());
        },
        [this](const std::exception &e) {
            WidgetHelper::instance()->showToast(QStringLiteral("Error: ") + QString::fromUtf8(e.what()),
                                                QStringLiteral("error"));
            setSubmitting(false);
        });
}

void CollectPaymentSheetController::setSubmitting(bool submitting)
{
    if (m_submitting == submitting)
        return;
    m_submitting = submitting;
    emit submittingChanged();
}

} // namespace velto
