// Handles of the music streams and sound effects, and the channel of the looping track fire.
#pragma once

#include <array>
#include <cstdint>
#include "core/context.h"
#include "persistence/settings_state.h"

namespace quillane {

struct AudioState {
    std::array<int32_t, 3> MusicStreams{};
    uint8_t CurrentMusic = 0;
    std::array<int32_t, 40> SoundHandles{};
    int32_t BurnChannel = -1;
    // The device did not start (a machine without sound): the game plays on silently and asks nothing
    // more of it than to shut down.
    bool NoSoundDevice = false;
};

// What the sound functions work with: the ground, the settings' volumes and the handles.
struct AudioContext : CoreContext, SettingsState, AudioState {
    using CoreContext::CoreContext;
};

}  // namespace quillane
