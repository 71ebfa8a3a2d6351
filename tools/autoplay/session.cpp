// The autoplayer's runs: the frame as the game's loop runs it, without the window: the autoplayer's
// keys go through the input device's snapshot, the update runs, and the screen is drawn only while an
// opening animation plays (its steps are drawn ones).
#include "session.h"

#include <filesystem>
#include <stdexcept>

#include "autoplay/planner.h"
#include "frontend/menu.h"
#include "input/input.h"
#include "platform/headless/headless.h"
#include "playfield/levels.h"
#include "rules/contacts.h"
#include "rules/game_flow.h"
#include "shell/game.h"
#include "shell/game_screen.h"
#include "shell/startup.h"

namespace quillane::autoplay {

namespace {

// Why the train has just died, read from the frame that killed it.
std::string DeathCause(const Game& g, bool was_burning, int monster_bullets_before) {
    const THero& h = g.Hero;
    if (g.MessageIndex == manifest::kMessageLifeLost && g.MessageHold == 120) return "bonus";
    int bullets = 0;
    for (const TBullet& b : g.Bullets) bullets += b.Active && b.Owner == 0;
    if (bullets < monster_bullets_before) return "bullet";
    const platform::Rect hero = h.GetBounds(10);
    for (const TMonster& m : g.Monsters) {
        if (!m.Active || m.Dying || !RectsOverlap(hero, m.GetBounds(10))) continue;
        if (MonsterDangerous(m.Traits, h.LayingTrack)) return m.Traits->name;
    }
    if (was_burning) return "fire";
    return "track";
}

}  // namespace

struct Session::Impl {
    Impl(const std::string& data_dir, const std::string& pack_dir);
    ~Impl();

    platform::HeadlessDisplay display;
    platform::ScriptedInput input;
    platform::HeadlessAudio audio;
    platform::VirtualClock clock;
    platform::QueuedEvents events;
    platform::Platform platform{display, input, audio, clock, events};
    std::filesystem::path config;
    std::filesystem::path old_dir;
    Game game{platform};
    AutoPlayer player;

    void Frame() {
        Game& g = game;
        ActionSet actions;
        player.Decide(g, actions);
        input.keys = SnapshotOfActions(g.Bindings, actions);
        PollInput(g);
        UpdateGame(g);
        if (g.LevelIntro) DrawGameScreen(g);
        g.FrameCounter = g.FrameCounter + 1;
        // The silent audio keeps what it was asked to play; nothing here listens.
        audio.played.clear();
        audio.streams_played.clear();
        audio.streams_stopped.clear();
        audio.channels_stopped.clear();
    }

    LevelResult Play(int32_t level, uint32_t seed, int32_t frame_limit, bool whole_game) {
        Game& g = game;
        if (level > g.LevelCount)
            throw std::runtime_error("level " + std::to_string(level) + " is past the " +
                                     std::to_string(g.LevelCount) + " levels played");
        g.rng.Seed(seed);
        g.GameMode = kModeGame;
        StartWarpedGame(g, level);
        g.TutorialPending = false;
        player.Reset();
        LevelResult r;
        r.end = "frame limit";
        int32_t claimed = 0;
        int32_t at_level = g.CurrentLevel;
        for (int32_t f = 0; f < frame_limit; ++f) {
            const bool was_dying = g.Hero.Dying();
            const bool was_burning = g.Track.Burning;
            int bullets = 0;
            for (const TBullet& b : g.Bullets) bullets += b.Active && b.Owner == 0;
            Frame();
            if (g.CurrentLevel != at_level) {
                at_level = g.CurrentLevel;
                claimed = 0;
            }
            if (g.ClaimedCount > claimed) ++r.captures;
            claimed = g.ClaimedCount;
            if (!was_dying && g.Hero.Dying()) {
                ++r.lives_lost;
                ++r.deaths[DeathCause(g, was_burning, bullets)];
            }
            if (g.GameMode != kModeGame) break;  // left the game: only after game over or the last level
            if (g.LevelComplete && g.PhaseTimer == (g.GameComplete ? 100 : 60)) {
                ++r.levels_won;
                if (!whole_game || g.GameComplete) {
                    r.won = true;
                    r.end = "won";
                    r.frames = f + 1;
                    break;
                }
            }
            if (g.GameOver) {
                r.end = "game over";
                break;
            }
        }
        r.last_level = g.CurrentLevel;
        // Leave the game as the menu would find it.
        if (g.GameMode == kModeGame) LeaveGame(g);
        return r;
    }
};

Session::Impl::Impl(const std::string& data_dir, const std::string& pack_dir) {
    namespace fs = std::filesystem;
    Game& g = game;
    old_dir = fs::current_path();
    // game.ini goes to a folder of its own, so a run never touches the player's.
    config = fs::temp_directory_path() /
             ("quillane-autoplay-" + std::to_string(reinterpret_cast<uintptr_t>(this)));
    fs::create_directories(config);
    g.SettingsPath = (config / "game.ini").string();
    g.options.has_seed = true;
    fs::current_path(data_dir);
    try {
        FormCreate(g);
    } catch (const StartupAborted&) {
        fs::current_path(old_dir);
        fs::remove_all(config);
        throw std::runtime_error("the game did not start in " + data_dir);
    }
    if (!pack_dir.empty()) {
        const std::string fault = ReadPackLevels(pack_dir, g, g);
        if (!fault.empty()) {
            FormClose(g);
            FormDestroy(g);
            fs::current_path(old_dir);
            fs::remove_all(config);
            throw std::runtime_error("the pack " + pack_dir + " cannot be played: " + fault);
        }
    }
    SkipIntro(g);
}

Session::Impl::~Impl() {
    namespace fs = std::filesystem;
    FormClose(game);
    FormDestroy(game);
    std::error_code ec;
    fs::current_path(old_dir, ec);
    fs::remove_all(config, ec);
}

Session::Session(const std::string& data_dir, const std::string& pack_dir)
    : data_dir_(data_dir),
      // The runs start in the data folder, so a pack named from here is named absolutely.
      pack_dir_(pack_dir.empty() ? "" : std::filesystem::absolute(pack_dir).string()) {
    Impl probe(data_dir_, pack_dir_);  // fails here, at once, when the folder does not hold the game's data
}

Session::~Session() = default;

LevelResult Session::PlayLevel(int32_t level, uint32_t seed, int32_t frame_limit) {
    Impl run(data_dir_, pack_dir_);
    return run.Play(level, seed, frame_limit, false);
}

LevelResult Session::PlayGame(int32_t level, uint32_t seed, int32_t frame_limit) {
    Impl run(data_dir_, pack_dir_);
    return run.Play(level, seed, frame_limit, true);
}

}  // namespace quillane::autoplay
