#pragma once

namespace velto {

// Hands the router the live tracker page.
void registerMapScreens();

} // namespace velto
