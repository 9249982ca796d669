#include "order_answer.h"

#include "widget_helper.h"

#include <QCoreApplication>
#include <QPointer>

#include <exception>

namespace velto::orders {

void handleOrderAnswer(QFuture<ApiResponse<LabOrderItem>> request, QObject *owner, const QString &errorPrefix,
                       std::function<void(const ApiResponse<LabOrderItem> &)> succeeded,
                       std::function<void()> finished, std::function<void()> failed)
{
    // Continued on the application, not the owner: a continuation whose context dies first
    // trips an assertion in debug Qt; the guard stops it instead.
    const QPointer<QObject> alive(owner);
    request
        .then(qApp,
              [alive, succeeded, finished, failed](const ApiResponse<LabOrderItem> &answer) {
                  if (!alive)
                      return;
                  WidgetHelper::instance()->showToast(answer.message, answer.success ? QStringLiteral("success")
                                                                                     : QStringLiteral("error"));
                  if (answer.success)
                      succeeded(answer);
                  if (alive)
                      finished();
                  if (alive && !answer.success && failed)
                      failed();
              })
        .onFailed(qApp, [alive, errorPrefix, finished, failed](const std::exception &e) {
            if (!alive)
                return;
            WidgetHelper::instance()->showToast(errorPrefix + QString::fromUtf8(e.what()), QStringLiteral("error"));
            finished();
            if (alive && failed)
                failed();
        });
}

} // namespace velto::orders
