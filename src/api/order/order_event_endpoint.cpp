/*
 * Maps order event codes to request paths and to two yes-or-no rules. pathFor and isSimple share
 * one lookup in a constant table, while alwaysRequiresRemarks keeps its own list, so a renamed
 * code may have to change in both. All data is constant and no call depends on an earlier one.
 */
#include "order/order_event_endpoint.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace velto {

namespace {

// The views point at string literals, which last as long as the program, so an entry owns no text.
struct Entry
{
    std::u16string_view code;
    std::u16string_view segment;
    // Not derivable from the segment: RESCHEDULE_CONFIRM and RESCHEDULED share "reschedule", but
    // only the second is simple.
    bool simple;
};

// The size must match the rows. Too small fails to compile; too large adds blank entries, which an
// empty code would match.
constexpr std::array<Entry, 25> table{{
    {u"PROVIDER_CONFIRM", u"confirm", true},
    {u"PROVIDER_REJECT", u"reject", true},
    {u"RESUBMIT_ORDER", u"resubmit", true},
    {u"SCHEDULED", u"schedule", true},
    {u"RESCHEDULE_CONFIRM", u"reschedule", false},
    {u"RESCHEDULED", u"reschedule", true},
    {u"ASSIGN_AGENT", u"assign-agent", true},
    {u"UNASSIGN_AGENT", u"unassign-agent", true},
    {u"AGENT_EN_ROUTE", u"en-route", true},
    {u"LOCATION_REACHED", u"arrived", true},
    {u"START_SERVICE", u"start", true},
    {u"COMPLETE_SERVICE", u"complete", false},
    {u"FAIL_ATTEMPT", u"fail-attempt", true},
    {u"NO_SHOW", u"no-show", true},
    {u"RECEIVE_SAMPLE", u"receive-sample", true},
    {u"REJECT_SAMPLE", u"reject-sample", true},
    {u"START_PROCESSING", u"start-processing", true},
    {u"COMPLETE_PROCESSING", u"complete-processing", true},
    {u"GENERATE_REPORT", u"report", false},
    {u"GENERATE_PARTIAL_REPORT", u"partial-report", false},
    {u"DELIVER_REPORT", u"deliver-report", true},
    {u"DELIVER_PARTIAL_REPORT", u"deliver-partial", true},
    {u"ON_HOLD", u"hold", true},
    {u"RESUME", u"resume", true},
    {u"CANCEL", u"cancel", true},
}};

const Entry *find(const QString &code)
{
    // Borrows the string's UTF-16 buffer without copying, so the key is valid only while code
    // lives unchanged.
    const std::u16string_view key(reinterpret_cast<const char16_t *>(code.utf16()), size_t(code.size()));
    for (const Entry &e : table) {
        if (e.code == key)
            return &e;
    }
    return nullptr;
}

} // namespace

QString OrderEventEndpoint::pathFor(const QString &eventCode)
{
    // Case counts: "CANCEL" gives "cancel", but "cancel" finds no entry and gives "transition".
    const Entry *e = find(eventCode);
    if (!e)
        return QStringLiteral("transition");
    return QString::fromUtf16(e->segment.data(), qsizetype(e->segment.size()));
}

bool OrderEventEndpoint::isSimple(const QString &eventCode)
{
    const Entry *e = find(eventCode);
    return e && e->simple;
}

bool OrderEventEndpoint::alwaysRequiresRemarks(const QString &eventCode)
{
    static const std::array<std::u16string_view, 6> codes{u"PROVIDER_REJECT", u"REJECT_SAMPLE", u"FAIL_ATTEMPT",
                                                          u"NO_SHOW",         u"ON_HOLD",       u"CANCEL"};
    const std::u16string_view key(reinterpret_cast<const char16_t *>(eventCode.utf16()), size_t(eventCode.size()));
    return std::find(codes.begin(), codes.end(), key) != codes.end();
}

} // namespace velto
