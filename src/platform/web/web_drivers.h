// The browser's driver set: SDL's devices, with the page that calls the frames and keeps the files.
#pragma once

#include <memory>

#include "platform/drivers.h"

namespace platform {

std::unique_ptr<DriverSet> CreateWebDrivers(const DisplaySettings& settings);

}  // namespace platform
