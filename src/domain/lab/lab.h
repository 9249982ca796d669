#pragma once

#include "enums.h"
#include "record_fwd.h"
#include "shared_records.h"

namespace velto {

// One lab of the provider. The wizard builds one from its form and leaves the six
// server-side fields (status to departments) null; the departments section replaces
// only the departments (with<&Lab::departments>) and saves the whole record.
struct Lab
{
    std::optional<QString> id; // null in a lab about to be created
    QString name;
    std::optional<QString> email;
    std::optional<QString> phone;
    std::optional<Address> address;
    std::optional<Location> location;
    std::optional<QList<Document>> documents;
    bool active = true;
    std::optional<QString> status; // PENDING_VERIFICATION, ACTIVE, ... as the server sends it
    std::optional<QString> providerId;
    std::optional<QString> statusLabel;
    std::optional<QString> logoPath;
    std::optional<QString> createdAt; // kept as the server's text
    std::optional<QList<ELabDepartment>> departments;

    VELTO_RECORD(Lab);
};

} // namespace velto
