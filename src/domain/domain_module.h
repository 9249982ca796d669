#pragma once

namespace velto::domain {
// Version of the record layer, for diagnostics.
const char *moduleName();
}
