/*
 * Describes Lab to the record code: fields() pairs each member with its name, and
 * VELTO_DEFINE_RECORD follows it.
 */
#include "lab.h"
#include "record.h"

namespace velto {

// The return type is deduced, so this body must stand before any code that calls fields().
auto Lab::fields()
{
    return std::tuple{
        field(&Lab::id, "id"),
        field(&Lab::name, "name"),
        field(&Lab::email, "email"),
        field(&Lab::phone, "phone"),
        field(&Lab::address, "address"),
        field(&Lab::location, "location"),
        field(&Lab::documents, "documents"),
        field(&Lab::active, "active"),
        field(&Lab::status, "status"),
        field(&Lab::providerId, "providerId"),
        field(&Lab::statusLabel, "statusLabel"),
        field(&Lab::logoPath, "logoPath"),
        field(&Lab::createdAt, "createdAt"),
        field(&Lab::departments, "departments"),
    };
}
VELTO_DEFINE_RECORD(Lab)

} // namespace velto
