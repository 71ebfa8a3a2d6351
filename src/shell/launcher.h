// The program's entry behind main: the command line, the folders, the drivers and the harness.
#pragma once

#include <memory>

#include "platform/drivers.h"

namespace quillane {

using SdlFactory = std::unique_ptr<platform::DriverSet> (*)(const platform::DisplaySettings&);

// Returns the process's exit status: 0 normal, 1 failed start-up or harness output, 2 usage error.
int Launch(int argc, const char* const* argv, SdlFactory create_sdl);

}  // namespace quillane
