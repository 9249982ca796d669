#pragma once

namespace velto {

// Hands the router the lab pages: the labs list and the lab wizard's two pages.
void registerLabScreens();

} // namespace velto
