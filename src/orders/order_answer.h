#pragma once

#include "action_runner.h"
#include "api_response.h"
#include "json_fwd.h"
#include "order/lab_order_item.h"

#include <QFuture>
#include <QString>

#include <functional>

class QObject;

namespace velto::orders {

// Handles the answer of a request that changes an order, the same way everywhere: the
// answer's message as a toast (success or error), a successful answer handed to
// `succeeded`, then `finished`; a failure toasts `errorPrefix` + its text and runs
// `finished`. A failed answer or a thrown failure then runs `failed`, when given. Nothing
// runs once `owner` is gone.
void handleOrderAnswer(QFuture<ApiResponse<LabOrderItem>> request, QObject *owner, const QString &errorPrefix,
                       std::function<void(const ApiResponse<LabOrderItem> &)> succeeded, std::function<void()> finished,
                       std::function<void()> failed = {});

// The answer of a request that changes an order, as an action's answer: its data is the
// returned order as an opaque value (invalid when the answer carried none). A request that
// returns no order goes through the kit's answerOf().
QFuture<ActionAnswer> actionAnswer(QFuture<ApiResponse<LabOrderItem>> request);

} // namespace velto::orders
