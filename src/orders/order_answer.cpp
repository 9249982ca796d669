#include "order_answer.h"

#include "order_access.h"
#include "widget_helper.h"

#include <QCoreApplication>
#include <QPointer>

#include <nlohmann/json.hpp>

#include <exception>

namespace velto::orders {

void handleOrderAnswer(QFuture<ApiResponse<LabOrderItem>> request, QObject *owner, const QString &errorPrefix,
                       std::function<void(const ApiResponse<LabOrderItem> &)> succeeded,
                       std::function<void()> finished)
{
    // Continued on the application, not the owner: a continuation whose context dies first
    // trips an assertion in debug Qt; the guard stops it instead.
    const QPointer<QObject> alive(owner);
    request
        .then(qApp,
              [alive, succeeded, finished](const ApiResponse<LabOrderItem> &answer) {
                  if (!alive)
                      return;
                  WidgetHelper::instance()->showToast(answer.message, answer.success ? QStringLiteral("success")
                                                                                     : QStringLiteral("error"));
                  if (answer.success)
                      succeeded(answer);
                  if (alive)
                      finished();
              })
        .onFailed(qApp, [alive, errorPrefix, finished](const std::exception &e) {
            if (!alive)
                return;
            WidgetHelper::instance()->showToast(errorPrefix + QString::fromUtf8(e.what()), QStringLiteral("error"));
            finished();
        });
}

QFuture<ActionAnswer> actionAnswer(QFuture<ApiResponse<LabOrderItem>> request)
{
    return request.then([](const ApiResponse<LabOrderItem> &answer) {
        return ActionAnswer{answer.success, answer.message, answer.data ? toVariant(*answer.data) : QVariant()};
    });
}

QFuture<ActionAnswer> utilityAnswer(QFuture<ApiResponse<Json>> request)
{
    return request.then([](const ApiResponse<Json> &answer) { return ActionAnswer{answer.success, answer.message, {}}; });
}

} // namespace velto::orders
