// One whole frame of a running game (UpdateGame and DrawGameScreen) on a busy level, next to the
// 16.7 ms a frame may take at 60 frames a second: level 50 with one to ten of its monsters, ten
// bonuses, a long burning track, floating numbers and a few dozen effects.
#include <benchmark/benchmark.h>

#include <chrono>
#include <iterator>

#include "busy_scene.h"

namespace quillane {
namespace {

constexpr double kFrameBudgetSeconds = 1.0 / 60.0;

enum class Part { kWhole, kUpdate, kDraw };

// Times `part` of the frame on the busy scene with state.range(0) monsters; the scene or the same a
// frame later is put back before every frame, in turn, and that is not timed.
void TimeFrames(benchmark::State& state, Part part) {
    Game& g = Run();
    const BusyScenes scenes = TwoBusyScenes(g, static_cast<int32_t>(state.range(0)));
    const Scene& scene = scenes.now;
    double total = 0;
    int64_t frame = 0;
    for (auto _ : state) {
        Restore(g, scenes[frame++]);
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
