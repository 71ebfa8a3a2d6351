// Handles of the music streams and sound effects, and the channel of the looping track fire.
#pragma once

#include <array>
#include <cstdint>

#include "core/volumes.h"

namespace platform {
class AudioDevice;
}

namespace quillane {

struct AudioState {
    // Where the sounds go and the settings they play at, set where the shell assembles the run.
    platform::AudioDevice* Audio = nullptr;
    const Volumes* Levels = nullptr;
    std::array<int32_t, 3> MusicStreams{};
    uint8_t CurrentMusic = 0;
    std::array<int32_t, 40> SoundHandles{};
    int32_t BurnChannel = -1;
    // The device did not start (a machine without sound): the game plays on silently and asks nothing
    // more of it than to shut down.
    bool NoSoundDevice = false;
    // While set nothing new plays and the music stays as it is: the attract mode plays silently under
    // the menu music.
    bool Muted = false;
};

}  // namespace quillane
