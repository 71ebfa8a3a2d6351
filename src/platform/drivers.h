// A set of drivers for one run, chosen at start-up: SDL for play, headless for tests and tools.
#pragma once

#include <memory>
#include <string>

#include "platform/devices.h"

namespace platform {

struct DisplaySettings {
    bool window = false;         // a window instead of full screen
    bool integer_scale = false;  // whole multiples of 800 x 600 only
};

class DriverSet {
  public:
    virtual ~DriverSet() = default;
    virtual Display& display() = 0;
    virtual InputDevice& input() = 0;
    virtual AudioDevice& audio() = 0;
    virtual Clock& clock() = 0;
    virtual EventSource& events() = 0;
    // The user's data folder for the game (created if missing), ending in '/'; empty if none.
    virtual std::string PrefPath() = 0;
};

std::unique_ptr<DriverSet> CreateHeadlessDrivers();
// The XDG data folder ($XDG_DATA_HOME or ~/.local/share) for the game, created if missing.
std::string UserDataFolder();

}  // namespace platform
