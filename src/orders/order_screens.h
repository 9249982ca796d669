#pragma once

namespace velto {

// Hands the router the pages of the order list and the order page.
void registerOrderScreens();

} // namespace velto
