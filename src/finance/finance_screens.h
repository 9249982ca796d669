#pragma once

namespace velto {

// Hands the router the money pages of a lab: the settlement overview, list and detail,
// and the sales report.
void registerFinanceScreens();

} // namespace velto
