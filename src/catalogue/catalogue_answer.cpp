/*
 * Maps a catalogue call's envelope to an action answer; a failed call's exception passes through.
 */
#include "catalogue_answer.h"

#include <nlohmann/json.hpp>

namespace velto::catalogue {

QFuture<ActionAnswer> answerOf(QFuture<ApiResponse<Json>> call)
{
    return call.then([](const ApiResponse<Json> &answer) { return ActionAnswer{answer.success, answer.message, {}}; });
}

} // namespace velto::catalogue
