#pragma once

#include "record_fwd.h"

namespace velto {

// A reference to an icon by name and family ("Lucide", "Material" or "Health").
// The application never sets `codePoint` or `size`; they travel as sent.
struct CustomIcon
{
    std::optional<QString> name;
    std::optional<qint64> codePoint;
    std::optional<QString> iconFamily;
    std::optional<double> size;

    VELTO_RECORD(CustomIcon);
};

} // namespace velto
