// The heaviest frame work of the playfield and the actors, against the 16.7 ms frame budget: the worst
// captures and one update of every actor.
#include <benchmark/benchmark.h>

#include <memory>

#include "actors/actors.h"
#include "actors/claims.h"
#include "platform/headless/headless.h"
#include "shell/game.h"

namespace quillane {
namespace {

struct BenchWorld : platform::HeadlessPlatform {
    BenchWorld() : game(std::make_unique<Game>(platform)) {
        Game& g = *game;
        g.rng.Seed(12345);
        g.FDDSBack = std::make_unique<Surface>(800, 600);
        g.FDDSPicture = std::make_unique<Surface>(688, 512);
        g.FDDSField = std::make_unique<Surface>(688, 512);
        g.FDDSBackground = std::make_unique<Surface>(800, 80);
        g.FDDSCharacters = std::make_unique<Surface>(64, 64);
        g.PixelRedShift = 11;
        g.PixelGreenMax = 63;
        auto sprite = [&](int32_t id, int32_t w, int32_t h, int32_t columns, int32_t rows, int32_t delay) {
            SpriteBitmap& b = g.SpriteBitmaps[id - 1];
            b.surface = std::make_unique<Surface>(w * columns, h * rows);
            b.FrameWidth = w;
            b.FrameHeight = h;
            b.Columns = columns;
            b.Rows = rows;
            b.Delay = delay;
        };
        for (int32_t id = 1; id <= 29; ++id) sprite(id, 16, 16, 4, 1, 5);
        sprite(11, 20, 20, 4, 4, 5);
        sprite(12, 20, 20, 11, 1, 6);
        for (int32_t id = 13; id <= 18; ++id) sprite(id, 24, 24, 4, 1, 5);
        sprite(19, 16, 16, 4, 4, 5);
        sprite(20, 8, 8, 8, 1, 6);
        sprite(21, 10, 10, 11, 4, 6);
        g.CharacterStrips[1] = {26, 38, 8, 8, 3, 10};
        CreateActors(g, g);
        for (auto& column : g.Grid) column.fill(CellOutside);
        for (int32_t x = 1; x <= 86; ++x)
            for (int32_t y = 1; y <= 64; ++y)
                g.Grid[x][y] = x >= 3 && x <= 84 && y >= 3 && y <= 62 ? CellOpen : CellClaimed;
        g.CurrentLevel = 1;
        g.LevelTile = 1;
        g.TargetCount = 3853;
        g.Hero.Reset(g);
        g.Lives = 3;
    }
    std::unique_ptr<Game> game;
};

// Ten ground-holding monsters spread over a field that is open everywhere: ten fills, of which the first
// covers almost every cell; only the track is claimed.
void BM_CaptureTenFills(benchmark::State& state) {
    BenchWorld w;
    Game& g = *w.game;
    for (int32_t i = 0; i < 10; ++i)
        g.Monsters[i].Init(g.Kinds, g, g.rng, 40 + 60 * i, 40 + 40 * i, 1 + (i % 2) * 2);
    for (TMonster& m : g.Monsters) {
        const CellPos c = CellOf(m.X, m.Y);
        m.CellX = c.x;
        m.CellY = c.y;
    }
    for (int32_t x = 3; x <= 84; ++x) g.Track.AddCell(g, g.Hero.Direction, x, 3);
    const GridArray grid = g.Grid;
    for (auto _ : state) {
        g.Grid = grid;
        Capture(g, g, g, g, g.rng, g, g);
        benchmark::DoNotOptimize(g.ClaimedCount);
    }
}
BENCHMARK(BM_CaptureTenFills)->Unit(benchmark::kMicrosecond);

// No monster holds ground: every open cell of the map area (4920) and the track are claimed, each with
// its piece of the picture copied.
void BM_CaptureClaimAll(benchmark::State& state) {
    BenchWorld w;
    Game& g = *w.game;
    g.Monsters[0].Init(g.Kinds, g, g.rng, 300, 300, 2);
    g.Monsters[1].Init(g.Kinds, g, g.rng, 400, 300, 6);
    const GridArray grid = g.Grid;
    for (auto _ : state) {
        g.Grid = grid;
        g.ClaimedCount = 0;
        for (TScores& s : g.ScoreTexts) s.Active = false;
        Capture(g, g, g, g, g.rng, g, g);
        benchmark::DoNotOptimize(g.ClaimedCount);
    }
    state.counters["cells"] = g.ClaimedCount;
}
BENCHMARK(BM_CaptureClaimAll)->Unit(benchmark::kMicrosecond);

// One step of every actor: the train laying track, ten monsters of every kind, ten bonuses, three
// bullets and ten score texts, then the track; 60 steps (a second of play) per iteration.
void BM_UpdateEveryActor(benchmark::State& state) {
    BenchWorld w;
    Game& g = *w.game;
    g.Hero.PosX = g.Hero.X = 8 * 10 - 14;
    g.Hero.PosY = g.Hero.Y = 8 * 20 - 14;
    g.Hero.CellX = g.Hero.PrevCellX = 10;
    g.Hero.CellY = g.Hero.PrevCellY = 20;
    g.Hero.SpeedX = 3;
    g.Hero.LayingTrack = true;
    for (int32_t x = 3; x <= 9; ++x) g.Track.AddCell(g, g.Hero.Direction, x, 20);
    for (int32_t i = 0; i < 10; ++i)
        g.Monsters[i].Init(g.Kinds, g, g.rng, 200 + 40 * (i % 5), 300 + 60 * (i / 5), 1 + i % 7);
    // The two kind-2 monsters (slots 2 and 9) bounce inside claimed ground.
    for (int32_t x = 60; x <= 72; ++x)
        for (int32_t y = 40; y <= 58; ++y) g.Grid[x][y] = CellClaimed;
    g.Monsters[1].Init(g.Kinds, g, g.rng, 8 * 61, 8 * 42, 2);
    g.Monsters[8].Init(g.Kinds, g, g.rng, 8 * 65, 8 * 50, 2);
    g.Monsters[6].Init(g.Kinds, g, g.rng, 400, 240, 7);  // runners on the grid lines
    g.Monsters[9].Init(g.Kinds, g, g.rng, 480, 240, 7);
    for (int32_t i = 0; i < 10; ++i) g.Bonuses[i].Spawn(g, g, g.rng, static_cast<uint8_t>(i % 9));
    for (int32_t i = 0; i < 3; ++i) g.Bullets[i].Launch(g, g, g.Hero, 0, 300 + 20 * i, 100);
    for (int32_t i = 0; i < 10; ++i) ShowScoreText(g, g.rng, 100 + 50 * i, 400, 1000 * i);
    const ActorState actors = g;
    const PlayfieldState field = g;
    const RandomGenerator rng = g.rng;
    for (auto _ : state) {
        state.PauseTiming();
        static_cast<ActorState&>(g) = actors;
        static_cast<PlayfieldState&>(g) = field;
        g.rng = rng;
        state.ResumeTiming();
        for (int32_t step = 0; step < 60; ++step) {
            UpdateActorPools(g, g, g, g, g, g.rng, g, g, g);
            g.Track.Update(g.Hero, g, g, g, g);
        }
        benchmark::DoNotOptimize(g.Hero.X);
    }
    state.SetItemsProcessed(state.iterations() * 60);
    // What was still in play after the last step, to show the load stayed full.
    int32_t monsters = 0, bonuses = 0, bullets = 0, texts = 0;
    for (const TMonster& m : g.Monsters) monsters += m.Active && !m.Dying;
    for (const TBonus& b : g.Bonuses) bonuses += b.Active;
    for (const TBullet& b : g.Bullets) bullets += b.Active;
    for (const TScores& s : g.ScoreTexts) texts += s.Active;
    state.counters["monsters"] = monsters;
    state.counters["bonuses"] = bonuses;
    state.counters["bullets"] = bullets;
    state.counters["texts"] = texts;
    state.counters["track"] = g.Track.Count;
}
BENCHMARK(BM_UpdateEveryActor)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quillane
