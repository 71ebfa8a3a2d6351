// A whole game started up on the headless drivers in a copy of the runnable folder, with frames run
// as the frame loop runs them: the world the game-rule and game-screen tests play in.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "input/input.h"
#include "input/key_codes.h"
#include "rules/game_flow.h"
#include "shell/frame_loop.h"
#include "shell/game.h"
#include "shell/game_screen.h"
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
    // This frame's keys, exactly these down, read as the frame loop reads them.
    void ReadKeys(const std::vector<uint8_t>& keys) {
        t.input.keys.fill(0);
        for (uint8_t k : keys) t.input.keys[k] = 0x80;
        PollInput(g);
    }
    // The game screen just drawn from the random state `before` is what drawing it again from nothing
    // on a surface of its own shows, drawing the same random numbers; with `without_track_layer` the
    // track goes straight onto that surface. The game is left as the first drawing left it.
    void ExpectWholeRedrawShows(const RandomGenerator& before, bool without_track_layer = false) {
        const std::vector<uint16_t> drawn = PixelsOf(*g.FDDSBack);
        const RandomGenerator after = g.rng;
        SurfacePtr no_layer;
        g.rng = before;
        std::swap(g.FDDSBack, reference_);
        if (without_track_layer) std::swap(g.FDDSTrack, no_layer);
        g.FDDSBack->Fill(nullptr, 0x1234);  // laid and drawn all over
        DrawGameScreen(g);
        EXPECT_EQ(PixelsOf(*g.FDDSBack), drawn);
        if (without_track_layer) std::swap(g.FDDSTrack, no_layer);
        std::swap(g.FDDSBack, reference_);
        EXPECT_EQ(g.rng.State(), after.State());
        g.rng = after;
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

  private:
    SurfacePtr reference_ = std::make_unique<Surface>(800, 600);
};

}  // namespace quillane::testing
