#pragma once

#include "record_fwd.h"

namespace velto {

// A pushed message that the shell shows for a few seconds. `type` is "SUCCESS", "INFO",
// "WARNING" or "ERROR" as the overlay knows them; other texts show in default colours.
struct InAppNotification
{
    QString type;
    std::optional<QString> title;
    std::optional<QString> message;

    VELTO_RECORD(InAppNotification);
};

} // namespace velto
