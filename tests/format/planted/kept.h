#pragma once

// Keeps the format: the format check passes over it.
namespace planted {

int kept(int value);

} // namespace planted
