// A set of drivers for one run, chosen at start-up: SDL for play, headless for tests and tools.
#pragma once

#include <cstddef>
#include <functional>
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

// What a program that lives in a browser page asks of the page; the desktop has none.
class PageHost {
  public:
    virtual ~PageHost() = default;
    // Calls turn once for each frame the page shows (none while it is hidden, but one at once when it
    // becomes hidden) until turn returns false, then finish once. A browser's host does not return (its
    // page calls on after the program's start has ended); the stack the caller stands on stays.
    virtual void Run(std::function<bool()> turn, std::function<void()> finish) = 0;
    // The game ran its frame number `frame`; the page may time its frames.
    virtual void FrameRan(int32_t frame) = 0;
    // Files of the user's folder were written: copies them out to the browser's lasting storage.
    virtual void Persist() = 0;
    // Offers the file at path to the user as a download, then removes it.
    virtual void Offer(const std::string& path) = 0;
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
    // The browser page the program runs in; none on the desktop.
    virtual PageHost* page() { return nullptr; }
};

std::unique_ptr<DriverSet> CreateHeadlessDrivers();
// The user's data folder for the game, created if missing, ending in a separator; empty if none: on
// POSIX systems the XDG one ($XDG_DATA_HOME or ~/.local/share), on Windows %APPDATA%. Implemented with
// the system's files (posix/, win32/).
std::string UserDataFolder();

}  // namespace platform
