// Records that the shell shows: pushed notifications and icon references.
#include "custom_icon.h"
#include "in_app_notification.h"
#include "record.h"

namespace velto {

auto InAppNotification::fields()
{
    // The three texts are matched by name, so the order of the entries need not follow the struct.
    return std::tuple{
        field(&InAppNotification::type, "type"),
        field(&InAppNotification::title, "title"),
        field(&InAppNotification::message, "message"),
    };
}
VELTO_DEFINE_RECORD(InAppNotification)

auto CustomIcon::fields()
{
    // The quoted names are independent of the C++ member names: renaming a member alone leaves the
    // record's outside form unchanged.
    return std::tuple{
        field(&CustomIcon::name, "name"),
        field(&CustomIcon::codePoint, "codePoint"),
        field(&CustomIcon::iconFamily, "iconFamily"),
        field(&CustomIcon::size, "size"),
    };
}
VELTO_DEFINE_RECORD(CustomIcon)

} // namespace velto
