// A game on the headless drivers with small sprite pictures of chosen sizes, a grid to shape and an
// audio device that remembers what was played: the world the actor and playfield tests run in.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "actors/actors.h"
#include "audio/sound.h"
#include "input/key_codes.h"
#include "platform/headless/headless.h"
#include "shell/game.h"

namespace quillane::testing {

// Sound handles are the sound's number plus this, so a play can be named again.
constexpr int32_t kSoundHandleBase = 1000;

// The audio device of the tests: every sample and stream play, with its volume (-1 for a stream).
class RecordingAudio : public platform::HeadlessAudio {
  public:
    struct Play {
        int32_t handle;
        int32_t volume;
    };
    int32_t SamplePlay(int32_t sample, int32_t volume) override {
        plays.push_back({sample, volume});
        return next_channel++;
    }
    void StreamPlay(int32_t stream, bool) override { plays.push_back({stream, -1}); }
    std::vector<Play> plays;
    int32_t next_channel = 0;
};

struct SpriteSize {
    int32_t width, height, columns, rows, delay;
};

// Sizes the tests assume: monsters of kinds 1-6 24 x 24, the runner 16 x 16, the train 20 x 20.
inline SpriteSize DefaultSpriteSize(int32_t id) {
    if (id >= 1 && id <= 9) return {16, 16, 4, 1, 5};  // bonuses
    if (id == 11) return {20, 20, 4, 4, 5};            // the train, a row per direction
    if (id == 12) return {20, 20, 11, 1, 6};           // the train's death
    if (id >= 13 && id <= 18) return {24, 24, 4, 1, 5};
    if (id == 19) return {16, 16, 4, 4, 5};  // the runner, a row per direction
    if (id == 20) return {8, 8, 8, 1, 6};
    if (id == 21) return {10, 10, 11, 4, 6};
    if (id == 26) return {24, 24, 16, 1, 3};  // track burst
    return {8, 8, 4, 1, 3};
}

class ActorWorld {
  public:
    explicit ActorWorld(uint32_t seed = 1)
        : platform_{display, input, audio, clock, events}, game_(std::make_unique<Game>(platform_)) {
        Game& g = *game_;
        g.rng.Seed(seed);
        g.FDDSBack = std::make_unique<Surface>(800, 600);
        g.FDDSPicture = std::make_unique<Surface>(688, 512);
        g.FDDSField = std::make_unique<Surface>(688, 512);
        g.FDDSBackground = std::make_unique<Surface>(800, 80);
        g.FDDSCharacters = std::make_unique<Surface>(64, 64);
        // Every pixel of the picture and the ground tiles tells where it came from.
        for (int32_t y = 0; y < 512; ++y)
            for (int32_t x = 0; x < 688; ++x) g.FDDSPicture->SetPixel(x, y, PictureValue(x, y));
        for (int32_t y = 0; y < 80; ++y)
            for (int32_t x = 0; x < 800; ++x) g.FDDSBackground->SetPixel(x, y, GroundValue(x, y));
        g.PixelRedShift = 11;
        g.PixelGreenMax = 63;
        for (int32_t id = 1; id <= 29; ++id) SetSprite(id, DefaultSpriteSize(id));
        g.CharacterStrips[1] = {26, 38, 8, 8, 3, 10};
        g.CharacterStrips[3] = {0, 38, 8, 8, 3, 10};
        g.CharacterStrips[4] = {0, 47, 8, 8, 3, 10};
        g.CharacterStrips[5] = {0, 30, 8, 8, 4, 10};
        for (int32_t n = 0; n < 40; ++n) g.SoundHandles[n] = kSoundHandleBase + n;
        g.MusicStreams = {900, 901, 902};
        g.SoundVolume = 9;
        CreateActors(g, g);
        for (auto& column : g.Grid) column.fill(CellOutside);
        FillInner(CellClaimed);
        g.CurrentLevel = 1;
        g.LevelTile = 1;
        g.TargetCount = 3853;
        g.Hero.Reset(g);
        g.Lives = 3;
        g.Ammo = 1;
    }

    Game& g() { return *game_; }

    static uint16_t PictureValue(int32_t x, int32_t y) { return static_cast<uint16_t>((x * 7 + y * 13) | 1); }
    static uint16_t GroundValue(int32_t x, int32_t y) {
        return static_cast<uint16_t>((x * 3 + y * 5) & 0xFFFE);
    }

    void SetSprite(int32_t id, SpriteSize s) {
        SpriteBitmap& b = g().SpriteBitmaps[id - 1];
        b.surface = std::make_unique<Surface>(s.width * s.columns, s.height * s.rows);
        b.surface->SetColorKey(0xF81F);
        b.FrameWidth = s.width;
        b.FrameHeight = s.height;
        b.Columns = s.columns;
        b.Rows = s.rows;
        b.Delay = s.delay;
    }

    void FillInner(int32_t code) {
        for (int32_t x = 1; x <= 86; ++x)
            for (int32_t y = 1; y <= 64; ++y) g().Grid[x][y] = code;
    }
    // Cells x0..x1 by y0..y1, inclusive.
    void SetRect(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t code) {
        for (int32_t x = x0; x <= x1; ++x)
            for (int32_t y = y0; y <= y1; ++y) g().Grid[x][y] = code;
    }
    int32_t CountCells(int32_t code) const {
        int32_t n = 0;
        for (int32_t x = 1; x <= 86; ++x)
            for (int32_t y = 1; y <= 64; ++y) n += game_->Grid[x][y] == code;
        return n;
    }

    // The train standing centred on a cell, facing a direction, on whatever ground the cell has.
    void PlaceHero(int32_t cell_x, int32_t cell_y, uint8_t direction) {
        THero& h = g().Hero;
        h.Direction = direction;
        h.CellX = h.PrevCellX = cell_x;
        h.CellY = h.PrevCellY = cell_y;
        h.X = 8 * cell_x - h.Width / 2 - 4;
        h.Y = 8 * cell_y - h.Height / 2 - 4;
        h.PosX = static_cast<float>(h.X);
        h.PosY = static_cast<float>(h.Y);
        h.SpeedX = h.SpeedY = 0;
    }

    TMonster& AddMonster(int32_t slot, int32_t kind, int32_t x, int32_t y) {
        TMonster& m = g().Monsters[slot];
        m.Init(g().Kinds, g(), g().rng, x, y, kind);
        const CellPos cell = CellOf(x, y);
        m.CellX = cell.x;
        m.CellY = cell.y;
        return m;
    }

    void Hold(uint8_t key) { g().KeyState[key] = 0x80; }
    void ReleaseKeys() { g().KeyState.fill(0); }

    // How often a sound was played, and at which volumes.
    int32_t Played(int32_t sound) const {
        int32_t n = 0;
        for (const auto& p : audio.plays) n += p.handle == kSoundHandleBase + sound;
        return n;
    }
    std::vector<int32_t> VolumesOf(int32_t sound) const {
        std::vector<int32_t> v;
        for (const auto& p : audio.plays)
            if (p.handle == kSoundHandleBase + sound) v.push_back(p.volume);
        return v;
    }
    int32_t PlayedAny(int32_t first, int32_t last) const {
        int32_t n = 0;
        for (int32_t s = first; s <= last; ++s) n += Played(s);
        return n;
    }

    // Moves the generator on until its next draw of Random(n) gives value (for forcing a chance).
    void ForceNextRandom(int32_t n, int32_t value) {
        for (uint32_t seed = 1;; ++seed) {
            RandomGenerator probe;
            probe.Seed(seed);
            if (probe.Next(n) == value) {
                g().rng.Seed(seed);
                return;
            }
        }
    }

    platform::HeadlessDisplay display;
    platform::ScriptedInput input;
    RecordingAudio audio;
    platform::VirtualClock clock;
    platform::QueuedEvents events;

  private:
    platform::Platform platform_;
    std::unique_ptr<Game> game_;
};

}  // namespace quillane::testing
