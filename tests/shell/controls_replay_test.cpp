// The bindings in game.ini through the real binary: a run plays with them, its recording names them, and
// the recording plays the same whatever game.ini holds when it is played.
#include <gtest/gtest.h>

#include <string>

#include "support/test_game.h"

namespace quillane {
namespace {

using testing::GameFolder;
using testing::ReadFile;
using testing::WriteFile;

constexpr const char* kRemapped = "[Controls]\r\nFire=LeftCtrl\r\nUp=W\r\n";

TEST(ControlsReplay, ARecordingPlaysTheSameUnderOtherBindings) {
    const struct {
        const char* name;
        bool recorded_remapped;  // else played remapped
        const char* fired_by;    // the key the script holds to fire: #29 is Left Ctrl
    } cases[] = {
        {"remapped, played with the defaults", true, "#29"},
        {"defaults, played remapped", false, "Space"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameFolder dir;
        // The game.ini a first run writes, so both runs start from the same scores and volumes.
        ASSERT_EQ(testing::RunGameBinary("--headless --frames 1", dir), 0);
        const std::string plain = ReadFile(dir.File("game.ini"));
        const std::string remapped = kRemapped + plain;
        WriteFile(dir.File("game.ini"), c.recorded_remapped ? remapped : plain);
        // The tutorial's keys are taken after 20 frames; the train then sets off right and fires.
        WriteFile(dir.File("s.txt"), std::string("50 tap Left\n60 down Right\n80 down ") + c.fired_by +
                                         "\n100 up " + c.fired_by + "\n110 state " + dir.File("rec.json") +
                                         "\n110 quit\n");
        ASSERT_EQ(testing::RunGameBinary("--headless --seed 8 --warp 2 --script " + dir.File("s.txt") +
                                             " --record " + dir.File("r.txt"),
                                         dir),
                  0);
        const std::string recorded = ReadFile(dir.File("rec.json"));
        EXPECT_EQ(testing::StateNumber(recorded, "Hero.Ammo"), 0) << "the bound key fired";
        const std::string recording = ReadFile(dir.File("r.txt"));
        EXPECT_EQ(recording.find("\nbind Fire=LeftCtrl\n") != std::string::npos, c.recorded_remapped)
            << recording;

        WriteFile(dir.File("game.ini"), c.recorded_remapped ? plain : remapped);
        EXPECT_EQ(testing::ReplayedStateAt(dir, 110), recorded);
    }
}

}  // namespace
}  // namespace quillane
