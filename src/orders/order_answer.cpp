/*
 * Gives requests that change an order a common ending: either the callbacks of
 * handleOrderAnswer(), with a toast for the user, or a future of an ActionAnswer for code that
 * reports the outcome itself.
 */
#include "order_answer.h"

#include "future_helper.h"
#include "order_access.h"
#include "widget_helper.h"

#include <QPointer>

#include <nlohmann/json.hpp>

#include <exception>

namespace velto::orders {

void handleOrderAnswer(QFuture<ApiResponse<LabOrderItem>> request, QObject *owner, const QString &errorPrefix,
                       std::function<void(const ApiResponse<LabOrderItem> &)> succeeded, std::function<void()> finished,
                       std::function<void()> failed)
{
    // A guarded pointer, which turns null when the owner is destroyed; the callbacks below can
    // therefore test it after running code that may delete the owner.
    const QPointer<QObject> alive(owner);
    continueWith(
        request, owner,
        [alive, succeeded, finished, failed](const ApiResponse<LabOrderItem> &answer) {
            WidgetHelper::instance()->showToast(answer.message,
                                                answer.success ? QStringLiteral("success") : QStringLiteral("error"));
            if (answer.success)
                succeeded(answer);
            // The success may have closed the owner's page.
            if (alive)
                finished();
            // `failed` is optional, and calling an empty std::function would throw, hence the
            // test.
            if (alive && !answer.success && failed)
                failed();
        },
        [alive, errorPrefix, finished, failed](const std::exception &e) {
            WidgetHelper::instance()->showToast(errorPrefix + QString::fromUtf8(e.what()), QStringLiteral("error"));
            finished();
            if (alive && failed)
                failed();
        });
}

QFuture<ActionAnswer> actionAnswer(QFuture<ApiResponse<LabOrderItem>> request)
{
    return answerOf(std::move(request), [](const LabOrderItem &order) { return toVariant(order); });
}

} // namespace velto::orders
