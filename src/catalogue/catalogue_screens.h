#pragma once

namespace velto {

// Hands the router the page of the lab's test catalogue.
void registerCatalogueScreens();

} // namespace velto
