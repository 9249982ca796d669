#pragma once

#include "action_runner.h"
#include "api_response.h"
#include "json_fwd.h"

#include <QFuture>

namespace velto::catalogue {

// A catalogue call's envelope as an action's answer: its success flag and message.
QFuture<ActionAnswer> answerOf(QFuture<ApiResponse<Json>> call);

} // namespace velto::catalogue
