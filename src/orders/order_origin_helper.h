#pragma once

#include <QString>

namespace velto::orders {

// Labels for an order's origin codes (channel, checkout source, partner type), shared by
// the order page's header and the order list's rows.
class OrderOriginHelper
{
public:
    // "WHATSAPP_FLOW" → "Whatsapp Flow": pieces between "_" (empty ones dropped), each
    // capitalised with the rest in lower case, joined by single spaces.
    static QString pretty(const QString &code);
    // Nothing for nothing (a null string), else `pretty`.
    static QString channelLabel(const QString &code);
};

} // namespace velto::orders
