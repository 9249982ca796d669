#pragma once

namespace velto {

// Hands the router the settlement pages of a lab: the overview, the list and one
// settlement.
void registerFinanceScreens();

} // namespace velto
