#pragma once

// Light declaration of the JSON type used for every record and body.
#include <nlohmann/json_fwd.hpp>

namespace velto {
using Json = nlohmann::ordered_json;
}
