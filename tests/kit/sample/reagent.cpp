/*
 * Ties the four members of a reagent to the keys they have in JSON.
 */
#include "reagent.h"

#include "record.h"

namespace velto {

auto Reagent::fields()
{
    return std::tuple{field(&Reagent::id, "id"), field(&Reagent::name, "name"), field(&Reagent::stock, "stock"),
                      field(&Reagent::unit, "unit")};
}
VELTO_DEFINE_RECORD(Reagent)

} // namespace velto
