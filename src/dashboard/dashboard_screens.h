#pragma once

namespace velto {

// Hands the router the lab home and the provider's home dashboard.
void registerDashboardScreens();

} // namespace velto
