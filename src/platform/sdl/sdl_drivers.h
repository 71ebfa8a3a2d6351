// The SDL driver set: a window, the keyboard and a pad, SDL_mixer sound, the performance counter.
#pragma once

#include <memory>

#include "platform/drivers.h"

namespace platform {

std::unique_ptr<DriverSet> CreateSdlDrivers(const DisplaySettings& settings);
// With `touch`, the touch screen steers and fires (the browser's build).
std::unique_ptr<DriverSet> CreateSdlDrivers(const DisplaySettings& settings, bool touch);

}  // namespace platform
