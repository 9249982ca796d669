#pragma once

#include "option.h"
#include "record_fwd.h"

namespace velto {

// One check that an account still has to pass. The verification view counts
// `remainingAttempt` down with with<&Verification::remainingAttempt>(n - 1).
struct Verification
{
    qint64 id = 0;
    Option verificationMode;
    Option verificationType;
    bool editable = false;
    bool attemptExceeded = false;
    std::optional<QString> nextAttempt;
    qint64 remainingAttempt = 0;
    qint64 remainingResendAttempt = 0;

    VELTO_RECORD(Verification);
};

} // namespace velto
