// The headless driver set: virtual time, silent audio, scripted keys.
#include <ctime>

#include "platform/drivers.h"
#include "platform/headless/headless.h"

namespace platform {

namespace {

// Bundles the headless devices into one driver set that owns them. The accessors hand out
// references to its members, so these must not outlive the set.
class HeadlessDrivers : public DriverSet {
  public:
    // The clock's seed would otherwise stay 0; the time in whole seconds varies it between runs,
    // though virtual time still starts at 0.
    HeadlessDrivers() { clock_.seed = static_cast<uint32_t>(std::time(nullptr)); }
    Display& display() override { return display_; }
    InputDevice& input() override { return input_; }
    AudioDevice& audio() override { return audio_; }
    Clock& clock() override { return clock_; }
    EventSource& events() override { return events_; }
    std::string PrefPath() override { return UserDataFolder(); }

  private:
    HeadlessDisplay display_;
    ScriptedInput input_;
    HeadlessAudio audio_;
    VirtualClock clock_;
    QueuedEvents events_;
};

}  // namespace

std::unique_ptr<DriverSet> CreateHeadlessDrivers() {
    return std::make_unique<HeadlessDrivers>();
}

}  // namespace platform
