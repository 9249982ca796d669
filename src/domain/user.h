#pragma once

#include "record_fwd.h"

namespace velto {

// A staff user of the provider. `password` is only ever sent; the text form masks it.
struct User
{
    QString id;
    std::optional<QString> name;
    std::optional<QString> firstName;
    std::optional<QString> lastName;
    std::optional<QString> email;
    std::optional<QString> phone;
    std::optional<QString> status;
    QList<QString> roles; // empty when absent
    std::optional<QString> password;
    std::optional<QString> roleLabel;

    VELTO_RECORD(User);
};

} // namespace velto
