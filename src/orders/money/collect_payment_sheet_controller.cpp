#include "collect_payment_sheet_controller.h"

#include "future_helper.h"
#include "json_value.h"
#include "money_format.h"
#include "order/lab_order_api.h"
#include "order_access.h"
#include "order_actions_card_controller.h"
#include "widget_helper.h"

#include <QCoreApplication>
#include <QPointer>

#include <nlohmann/json.hpp>

#include <cmath>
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

// The payload's "amount" as a number: a JSON number, or a text that reads as one in full
// (" 300 ", "499.50"); nothing for anything else.
std::optional<double> amountOf(const Json &payload)
{
    const auto it = payload.find("amount");
    if (it == payload.end())
        return std::nullopt;
    if (it->is_number()) {
        const double value = it->get<double>();
        return std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
    }
    if (!it->is_string())
        return std::nullopt;
    bool ok = false;
    const double value = QString::fromStdString(it->get<std::string>()).trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

} // namespace

CollectPaymentSheetController::CollectPaymentSheetController(QObject *parent) : QObject(parent) {}

void CollectPaymentSheetController::setHost(OrderActionsCardController *host)
{
    if (m_host == host)
        return;
    m_host = host;
    emit hostChanged();
}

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
    if (const std::optional<double> given = payload ? amountOf(*payload) : std::nullopt)
        return *given;
    return m_order ? m_order->balance : 0;
}

std::optional<Json> CollectPaymentSheetController::body() const
{
    std::optional<Json> payload = payloadJson(m_payload);
    // An amount the sheet cannot read is not sent behind the amount it shows.
    if (payload && payload->contains("amount") && !amountOf(*payload))
        (*payload)["amount"] = amount();
    return payload;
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
    const std::optional<Json> payload = body();
    const QPointer<CollectPaymentSheetController> self(this);
    // The sheet may be closed while the payment is recorded; its host (the actions card)
    // outlives it and still puts the answer on the page.
    const QPointer<OrderActionsCardController> host(m_host);
    LabOrderApi()
        .collectPayment(m_order->labId, m_order->id, payload ? &*payload : nullptr)
        .then(qApp,
              [self, host](const ApiResponse<LabOrderItem> &reply) {
                  if (!self && !host)
                      return;
                  WidgetHelper::instance()->showToast(reply.message, reply.success ? QStringLiteral("success")
                                                                                   : QStringLiteral("error"));
                  const QVariant order = reply.data ? orders::toVariant(*reply.data) : QVariant();
                  if (self) {
                      self->setSubmitting(false);
                      if (reply.success)
                          emit self->done(order);
                  } else {
                      // Without an order (or after a failure that may still have been
                      // recorded) the page fetches the order again.
                      host->sheetDone(reply.success ? order : QVariant());
                  }
              })
        .onFailed(qApp, [self, host](const std::exception &e) {
            if (!self && !host)
                return;
            WidgetHelper::instance()->showToast(QStringLiteral("Error: ") + QString::fromUtf8(e.what()),
                                                QStringLiteral("error"));
            if (self)
                self->setSubmitting(false);
            else
                host->sheetDone(QVariant());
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
