// Shared by the two level-file targets: the sprite table the level check measures monsters by, and
// the levels that pass the check set up and played for a few frames, as a game would.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "actors/actors.h"
#include "fuzz_game.h"
#include "playfield/grid.h"
#include "playfield/levels.h"
#include "presentation/pictures.h"

namespace quillane::fuzz {

// Frame sizes of the game's artwork: monsters 24 x 24, the runner 16 x 16, the train 20 x 20.
inline void GiveSprites(Game& g) {
    for (int32_t id = 1; id <= 29; ++id) {
        int32_t w = 8, h = 8, columns = 4, rows = 1;
        if (id <= 10) w = h = 16;
        if (id == 11 || id == 12) w = h = 20, rows = id == 11 ? 4 : 1;
        if (id >= 13 && id <= 18) w = h = 24;
        if (id == 19) w = h = 16, rows = 4;
        SpriteBitmap& b = g.SpriteBitmaps[id - 1];
        b.surface = std::make_unique<platform::Surface>(w * columns, h * rows);
        b.surface->SetColorKey(0xF81F);
        b.FrameWidth = w;
        b.FrameHeight = h;
        b.Columns = columns;
        b.Rows = rows;
        b.Delay = 5;
    }
    // The level start copies whole pictures and tiles; small surfaces keep those copies cheap (they are
    // clipped) while every position is still worked out as in the game. bg.bmp holds twelve tiles. The
    // caller lends FDDSBack.
    g.FDDSPicture = std::make_unique<platform::Surface>(8, 8);
    g.FDDSField = std::make_unique<platform::Surface>(8, 8);
    g.FDDSBackground = std::make_unique<platform::Surface>(960, 1);
    g.FDDSCharacters = std::make_unique<platform::Surface>(64, 64);
    CreateActors(g, g);
    for (auto& column : g.Grid) column.fill(CellOutside);
}

inline bool SameLevel(const LevelDef& a, const LevelDef& b) {
    if (a.FieldNo != b.FieldNo || a.BackgroundTile != b.BackgroundTile) return false;
    for (int32_t i = 0; i < kMonsterSlots; ++i) {
        const MonsterStart &m = a.MonsterStarts[i], &n = b.MonsterStarts[i];
        if (m.X != n.X || m.Y != n.Y || m.Kind != n.Kind) return false;
    }
    return true;
}

// Start-up's verdict must agree with the per-level one; the first few different playable levels then
// start cleanly and keep their cells within the codes and the ring outside the field. (Setting up all
// fifty would cost a hundred times more for little: a level's place in the file changes nothing.)
inline void PlayGoodLevels(Game& g, int32_t frames) {
    constexpr int32_t kMaxPlayed = 6;
    const std::string fault = LevelFilesFault(g, g, true, true);
    bool all_good = true;
    std::vector<int32_t> played;
    for (int32_t level = 1; level <= kLevelCount; ++level) {
        const std::string level_fault = LevelFault(g, g, level);
        if (!level_fault.empty()) {
            if (all_good) FUZZ_CHECK(fault == level_fault);
            all_good = false;
            continue;
        }
        const LevelDef& def = g.LevelDefs[level - 1];
        bool seen = static_cast<int32_t>(played.size()) == kMaxPlayed;
        for (int32_t p : played) seen = seen || SameLevel(g.LevelDefs[p - 1], def);
        if (seen) continue;
        played.push_back(level);
        g.CurrentLevel = level;
        g.LevelTile = g.LevelDefs[level - 1].BackgroundTile;
        DeactivateActorPools(g);
        PlaceMonsters(g, g, g, g.rng);
        BuildGrid(g);
        BuildFieldBackground(g, g.LevelTile);  // ShowClaimedCells reads only the grid, not the files
        FUZZ_CHECK(g.TargetCount >= 0 && g.TargetCount <= 3853);
        for (int32_t f = 0; f < frames; ++f) {
            UpdateActorPools(g, g, g, g, g, g.rng, g, g, g);
            DrawActorPools(g, g, g.rng);
        }
        for (int32_t x = 0; x < kGridWidth; ++x)
            for (int32_t y = 0; y < kGridHeight; ++y) {
                const int32_t cell = g.Grid[x][y];
                if (IsInnerCell(x, y))
                    FUZZ_CHECK(cell == CellClaimed || cell == CellOpen || cell == CellTrack);
                else
                    FUZZ_CHECK(cell == CellOutside);
            }
    }
    if (all_good) FUZZ_CHECK(fault.empty());
}

}  // namespace quillane::fuzz
