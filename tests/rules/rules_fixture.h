// A whole game started up on the headless drivers in a copy of the runnable folder, with frames run
// as the frame loop runs them: the world the game-rule and game-screen tests play in.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "input/input.h"
#include "rules/game_flow.h"
#include "shell/frame_loop.h"
#include "shell/game.h"
#include "shell/startup.h"
#include "support/test_game.h"

namespace quillane::testing {

// A surface's pixels, row after row, to compare two drawings of a frame.
inline std::vector<uint16_t> PixelsOf(const Surface& s) {
    return {s.Pixels(), s.Pixels() + s.Width() * s.Height()};
}

class RulesTest : public ::testing::Test {
  protected:
    RulesTest() {
        g.SettingsPath = dir.File("game.ini");
        g.options.has_seed = true;
        g.options.seed = 3;
        FormCreate(g);
    }
    ~RulesTest() override {
        FormClose(g);
        FormDestroy(g);
    }

    // One whole frame (input, update, drawing, present) with exactly these keys down.
    void Frame(std::initializer_list<uint8_t> keys = {}) {
        t.input.keys.fill(0);
        for (uint8_t k : keys) t.input.keys[k] = 0x80;
        ApplicationEvents1Idle(g);
    }
    void Frames(int n, std::initializer_list<uint8_t> keys = {}) {
        for (int i = 0; i < n; ++i) Frame(keys);
    }
    // A game at level 1 in open play: no tutorial, no opening animation.
    void StartPlaying() {
        g.TutorialPending = false;
        NewGame(g);
        g.LevelIntro = false;
    }

    GameFolder dir;
    ScopedCurrentDir cd{dir.path()};
    TestGame t;
    Game& g = t.game;
};

}  // namespace quillane::testing
