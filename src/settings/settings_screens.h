#pragma once

namespace velto {

// Hands the router the settings page of a lab.
void registerSettingsScreens();

} // namespace velto
