// The SDL driver set: a window, the keyboard and a pad, SDL_mixer sound, the performance counter.
#pragma once

#include <memory>

#include "platform/drivers.h"

namespace platform {

std::unique_ptr<DriverSet> CreateSdlDrivers(const DisplaySettings& settings);
// The same drivers on another clock (the browser's, whose frame wait must give the tab back); with
// `touch`, the touch screen steers and fires.
std::unique_ptr<DriverSet> CreateSdlDrivers(const DisplaySettings& settings, std::unique_ptr<Clock> clock,
                                            bool touch);

}  // namespace platform
