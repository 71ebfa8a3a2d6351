// Fuzz target: a demo file. A replay the parser accepts plays back frame by frame within its ranges.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_game.h"
#include "shell/replay.h"

// Drives arbitrary bytes through the replay parser and, when they are accepted, through a Player
// attached to a fresh game. A refusal has to carry an error text. Each distinct frame gets one
// cycle in fixed order: counter set, BeforeFrame, the two device reads, AfterFrame. The events
// queued on the way are drained and checked at the end.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace quillane;
    Replay replay;
    std::string error;
    if (!ParseReplay(std::string(reinterpret_cast<const char*>(data), size), replay, error)) {
        FUZZ_CHECK(!error.empty());
        return 0;
    }
    FUZZ_CHECK(replay.warp >= 0 && replay.warp <= 50 && replay.end >= -1);
    auto f = fuzz::NewGame();
    Player player(replay, f->events, f->game.FrameCounter);
    uint8_t keys[256];
    int32_t previous = -1;
    for (const ReplayEntry& entry : replay.entries) {
        FUZZ_CHECK(entry.frame >= previous);
        // Entries sharing a frame are played in one cycle, and an entry at frame -1 equals the
        // starting value, so it is skipped.
        if (entry.frame == previous) continue;
        const int32_t frame = previous = entry.frame;
        f->game.FrameCounter = frame;
        player.BeforeFrame(f->game);
        if (player.ReadKeyboard(keys) == platform::DD_OK)
            for (int i = 0; i < 256; ++i) FUZZ_CHECK(keys[i] == 0 || keys[i] == 0x80);
        platform::JoystickState joystick;
        player.ReadJoystick(joystick);
        FUZZ_CHECK(joystick.x >= -1000 && joystick.x <= 1000 && joystick.y >= -1000 && joystick.y <= 1000);
        player.AfterFrame(f->game);
    }
    platform::Event event;
    while (f->events.PollEvent(event)) FUZZ_CHECK(event.ch >= 0 && event.ch <= 255);
    return 0;
}
