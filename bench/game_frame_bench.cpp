// One whole frame of a running game (UpdateGame and DrawGameScreen) on a busy level, next to the
// 16.7 ms a frame may take at 60 frames a second: level 50 with one to ten of its monsters, ten
// bonuses, a long burning track, floating numbers and a few dozen effects.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <forward_list>
#include <iterator>
#include <memory>

#include "platform/headless/headless.h"
#include "presentation/effects.h"
#include "presentation/screen.h"
#include "rules/game_flow.h"
#include "shell/game.h"
#include "shell/startup.h"

namespace quillane {
namespace {

constexpr double kFrameBudgetSeconds = 1.0 / 60.0;

// The whole game started up from the runnable folder, as the program starts.
struct BenchRun : platform::HeadlessPlatform {
    BenchRun() : game(std::make_unique<Game>(platform)) {
        std::filesystem::current_path(QUILLANE_GAME_DIR);
        Game& g = *game;
        g.SettingsPath = (std::filesystem::temp_directory_path() / "quillane-bench.ini").string();
        g.options.has_seed = true;
        g.options.seed = 50;
        FormCreate(g);
    }
    std::unique_ptr<Game> game;
};

Game& Run() {
    static BenchRun run;
    return *run.game;
}

// Everything one frame changes, to put back before the next.
struct Scene {
    ActorState actors;
    GridArray grid{};
    std::forward_list<TEffect> effects;
    int32_t claimed = 0, target = 0;
};

// Level 50 in open play with `monsters` of its ten monsters, the train standing at the end of a track
// of 400 cells that burns in three places, every bonus slot busy (three fading), ten numbers rising
// and forty effects.
Scene BusyScene(Game& g, int32_t monsters) {
    StartWarpedGame(g, 50);
    g.TutorialPending = false;
    g.LevelIntro = false;
    g.PasswordShown = false;
    for (int32_t i = monsters; i < kMonsterPool; ++i) g.Monsters[i].Active = false;
    THero& hero = g.Hero;
    hero.LayingTrack = true;
    for (int32_t i = 0; i < 400; ++i) {
        const int32_t row = 5 + i / 80;
        const int32_t column = row % 2 ? 3 + i % 80 : 82 - i % 80;  // back and forth over five rows
        g.Track.AddCell(g, column, row);
    }
    for (int32_t start : {20, 150, 300})
        g.Track.Ignite(g, g.Track.CellAtIndex(start).CellX, g.Track.CellAtIndex(start).CellY);
    for (int32_t i = 0; i < kBonusPool; ++i) {
        g.Bonuses[i].Spawn(g, static_cast<uint8_t>(i % 9));
        g.Bonuses[i].Fading = i < 3;
    }
    for (int32_t i = 0; i < kScoreTextPool; ++i)
        g.ScoreTexts[i].Show(g, 100 + 50 * i, 300 + 10 * i, 1000 + i);
    for (int32_t i = 0; i < 40; ++i)
        AddEffect(g, static_cast<EffectKind>(i % 5), 30 + 16 * i, 100 + 7 * (i % 30),
                  0.5f * static_cast<float>(i));
    Scene scene;
    scene.actors = static_cast<ActorState&>(g);
    scene.grid = g.Grid;
    scene.effects = g.Effects;
    scene.claimed = g.ClaimedCount;
    scene.target = g.TargetCount;
    return scene;
}

void Restore(Game& g, const Scene& scene) {
    static_cast<ActorState&>(g) = scene.actors;
    g.Grid = scene.grid;
    g.Effects = scene.effects;
    g.ClaimedCount = scene.claimed;
    g.TargetCount = scene.target;
    g.LevelComplete = false;
    g.GameOver = false;
}

enum class Part { kWhole, kUpdate, kDraw };

// Times `part` of the frame on the busy scene with state.range(0) monsters; the scene is put back
// before every frame and that is not timed.
void TimeFrames(benchmark::State& state, Part part) {
    Game& g = Run();
    const Scene scene = BusyScene(g, static_cast<int32_t>(state.range(0)));
    double total = 0;
    for (auto _ : state) {
        Restore(g, scene);
        if (part == Part::kDraw) UpdateGame(g);
        const auto start = std::chrono::steady_clock::now();
        if (part != Part::kDraw) UpdateGame(g);
        if (part != Part::kUpdate) DrawGameScreen(g);
        benchmark::ClobberMemory();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        total += seconds;
    }
    // The share of the 16.7 ms a frame may take: below 1 the game keeps its 60 frames a second.
    state.counters["of_budget"] = total / static_cast<double>(state.iterations()) / kFrameBudgetSeconds;
    int32_t bonuses = 0, monsters = 0;
    for (const TBonus& b : scene.actors.Bonuses) bonuses += b.Active;
    for (const TMonster& m : scene.actors.Monsters) monsters += m.Active;
    state.counters["monsters"] = monsters;
    state.counters["bonuses"] = bonuses;
    state.counters["track"] = scene.actors.Track.Count;
    state.counters["effects"] =
        static_cast<double>(std::distance(scene.effects.begin(), scene.effects.end()));
}

void BM_GameFrame(benchmark::State& state) {
    TimeFrames(state, Part::kWhole);
}
BENCHMARK(BM_GameFrame)->DenseRange(1, 10)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The two halves of the busiest frame.
void BM_GameFrameUpdateOnly(benchmark::State& state) {
    TimeFrames(state, Part::kUpdate);
}
BENCHMARK(BM_GameFrameUpdateOnly)->Arg(10)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_GameFrameDrawOnly(benchmark::State& state) {
    TimeFrames(state, Part::kDraw);
}
BENCHMARK(BM_GameFrameDrawOnly)->Arg(10)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quillane
