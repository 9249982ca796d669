#pragma once

#include "record_fwd.h"

namespace velto {

// A choice shown by its label and sent by its value: option lists, departments,
// service types, payment options, verification modes, filters.
struct Option
{
    QString label;
    QString value;

    VELTO_RECORD(Option);
};

// A named set of options sent by the server, such as the user statuses and roles.
struct EntityOption
{
    QString name;
    QList<Option> options;

    VELTO_RECORD(EntityOption);
};

} // namespace velto
