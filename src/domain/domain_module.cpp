/*
 * Supplies a fixed name for the record layer, which callers must not free.
 */
#include "domain_module.h"

namespace velto::domain {
const char *moduleName() { return "Velto.Domain"; }
}
