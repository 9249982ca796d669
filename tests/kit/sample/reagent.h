#pragma once

#include "record_fwd.h"

namespace velto {

// A reagent a lab keeps in stock.
struct Reagent
{
    QString id;
    QString name;
    qint64 stock = 0;
    QString unit;

    VELTO_RECORD(Reagent);
};

} // namespace velto
