#pragma once

namespace velto {

// Hands the router the screens of every feature built into the program. Defined in a
// source that the build writes from its list of features.
void registerFeatureScreens();

} // namespace velto
