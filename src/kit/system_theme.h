#pragma once

namespace velto {

// Whether the operating system asks applications for dark colours. On Windows this is the
// "app mode" of the personalisation settings; elsewhere the answer is light.
bool systemPrefersDark();

} // namespace velto
