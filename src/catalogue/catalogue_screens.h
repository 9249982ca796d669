#pragma once

namespace velto {

// Hands the router the pages of the lab's test catalogue.
void registerCatalogueScreens();

} // namespace velto
