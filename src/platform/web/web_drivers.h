// The browser's driver set: SDL's drivers on a clock whose waits give the tab back to the browser.
#pragma once

#include <memory>

#include "platform/drivers.h"

namespace platform {

std::unique_ptr<DriverSet> CreateWebDrivers(const DisplaySettings& settings);

}  // namespace platform
