#pragma once

namespace velto {

// Registers the fonts that ship inside the application: the text font Inter, the Lucide
// icon font and Material Icons. Call once after the application object exists, before
// any QML loads; later calls do nothing. Answers false when a font could not be loaded.
bool loadApplicationFonts();

} // namespace velto
