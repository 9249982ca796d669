#pragma once

namespace velto {

// Hands the router the page of a lab's staff users.
void registerUserScreens();

} // namespace velto
