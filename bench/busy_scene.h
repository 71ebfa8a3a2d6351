// The busiest frame of a running game, shared by the frame benchmarks and the frame check: level 50
// with one to ten of its monsters, ten bonuses, a long burning track, floating numbers and a few
// dozen effects, on the whole game started up from the runnable folder.
#pragma once

#include <filesystem>
#include <forward_list>
#include <memory>

#include "platform/headless/headless.h"
#include "presentation/effects.h"
#include "rules/game_flow.h"
#include "shell/game.h"
#include "shell/game_screen.h"
#include "shell/startup.h"

namespace quillane {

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

inline Game& Run() {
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

inline Scene SceneOf(const Game& g) {
    Scene scene;
    scene.actors = static_cast<const ActorState&>(g);
    scene.grid = g.Grid;
    scene.effects = g.Effects;
    scene.claimed = g.ClaimedCount;
    scene.target = g.TargetCount;
    return scene;
}

// Level 50 in open play with `monsters` of its ten monsters, the train standing at the end of a track
// of 400 cells that burns in three places, every bonus slot busy (three fading), ten numbers rising
// and forty effects.
inline Scene BusyScene(Game& g, int32_t monsters) {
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
        g.Track.AddCell(g, g.Hero.Direction, column, row);
    }
    for (int32_t start : {20, 150, 300})
        g.Track.Ignite(g, g.Track.CellAtIndex(start).CellX, g.Track.CellAtIndex(start).CellY);
    for (int32_t i = 0; i < kBonusPool; ++i) {
        g.Bonuses[i].Spawn(g, g, g.rng, static_cast<uint8_t>(i % 9));
        g.Bonuses[i].Fading = i < 3;
    }
    for (int32_t i = 0; i < kScoreTextPool; ++i)
        g.ScoreTexts[i].Show(g.rng, 100 + 50 * i, 300 + 10 * i, 1000 + i);
    for (int32_t i = 0; i < 40; ++i)
        AddEffect(g, static_cast<EffectKind>(i % 5), 30 + 16 * i, 100 + 7 * (i % 30),
                  0.5f * static_cast<float>(i));
    return SceneOf(g);
}

// The busy scene and the same a frame later. Frames put back to each in turn differ from the frame
// before them as frames of play do, so what play draws anew every frame is not left standing.
struct BusyScenes {
    Scene now, next;
    const Scene& operator[](int64_t frame) const { return frame % 2 ? next : now; }
};
inline BusyScenes TwoBusyScenes(Game& g, int32_t monsters) {
    BusyScenes scenes{BusyScene(g, monsters), {}};
    UpdateGame(g);
    scenes.next = SceneOf(g);
    return scenes;
}

inline void Restore(Game& g, const Scene& scene) {
    static_cast<ActorState&>(g) = scene.actors;
    g.Grid = scene.grid;
    g.Effects = scene.effects;
    g.ClaimedCount = scene.claimed;
    g.TargetCount = scene.target;
    g.LevelComplete = false;
    g.GameOver = false;
}

}  // namespace quillane
