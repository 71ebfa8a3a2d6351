// Placeholder: the SDL drivers arrive next; until then a run is headless.
#include "platform/sdl/sdl_drivers.h"

namespace platform {

std::unique_ptr<DriverSet> CreateSdlDrivers(const DisplaySettings&) {
    return CreateHeadlessDrivers();
}

}  // namespace platform
