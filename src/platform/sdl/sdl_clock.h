// The performance counter and the millisecond clock through SDL, and a frame wait that sleeps.
#pragma once

#include "platform/devices.h"

namespace platform {

class SdlClock : public Clock {
  public:
    bool QueryFrequency(int64_t& frequency) override;
    int64_t QueryCounter() override;
    uint32_t Milliseconds() override;
    void Wait(int64_t ticks, bool counter_ticks) override;
    uint32_t Seed() override;
};

}  // namespace platform
