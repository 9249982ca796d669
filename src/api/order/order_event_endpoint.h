#pragma once

#include <QString>

namespace velto {

// Which order events the order service takes on a typed path, and under which segment.
// Codes are matched exactly; codes outside the table go to the generic transition.
class OrderEventEndpoint
{
public:
    // The typed path segment of an event code, or "transition" for any other code.
    static QString pathFor(const QString &eventCode);
    // True for codes of the table that the screens send with their typed request; the
    // completion, report and reschedule-confirmation codes have sheets of their own.
    static bool isSimple(const QString &eventCode);
    // True for the codes that always ask for remarks, whatever the event record says:
    // rejections, failed visits, holds and cancellations.
    static bool alwaysRequiresRemarks(const QString &eventCode);
};

} // namespace velto
