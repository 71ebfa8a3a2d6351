// A set of drivers for one run, chosen at start-up: SDL for play, headless for tests and tools.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "platform/devices.h"

namespace platform {

struct DisplaySettings {
    bool window = false;         // a window instead of full screen
    bool integer_scale = false;  // whole multiples of 800 x 600 only
    std::string icon_file;       // the window's icon, a bitmap; none when empty
    size_t icon_max_bytes = 0;   // a larger icon file is refused unread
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
// The user's data folder for the game, created if missing, ending in a separator; empty if none: on
// POSIX systems the XDG one ($XDG_DATA_HOME or ~/.local/share), on Windows %APPDATA%. Implemented with
// the system's files (posix/, win32/).
std::string UserDataFolder();

}  // namespace platform
