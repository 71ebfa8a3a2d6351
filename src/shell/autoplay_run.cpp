// The autoplayer's runs: the frame as the game's loop runs it, without the window: the autoplayer's
// keys go through the input device's snapshot, the update runs, and the screen is drawn only while an
// opening animation plays (its steps are drawn ones).
#include "shell/autoplay_run.h"

#include <stdexcept>

#include "autoplay/planner.h"
#include "frontend/menu.h"
#include "input/input.h"
#include "platform/headless/headless.h"
#include "rules/contacts.h"
#include "rules/game_flow.h"
#include "shell/game.h"
#include "shell/game_screen.h"
#include "shell/startup.h"

namespace quillane {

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

struct AutoplayRun::Impl {
    Impl();
    ~Impl();

    platform::HeadlessDisplay display;
    platform::ScriptedInput input;
    platform::HeadlessAudio audio;
    platform::VirtualClock clock;
    platform::QueuedEvents events;
    platform::Platform platform{display, input, audio, clock, events};
    Game game{platform};
    autoplay::AutoPlayer player;

    LevelResult result;
    bool whole_game = false, done = true;
    int32_t frame = 0, frame_limit = 0, claimed = 0, at_level = 0;

    void Frame() {
        Game& g = game;
        ActionSet actions;
        player.Decide(g, g, g, g, g, g, actions);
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

    // One frame of the run and what it tells; true when the run ends with it.
    bool Step() {
        Game& g = game;
        const bool was_dying = g.Hero.Dying();
        const bool was_burning = g.Track.Burning;
        int bullets = 0;
        for (const TBullet& b : g.Bullets) bullets += b.Active && b.Owner == 0;
        Frame();
        ++frame;
        if (g.CurrentLevel != at_level) {
            at_level = g.CurrentLevel;
            claimed = 0;
        }
        if (g.ClaimedCount > claimed) ++result.captures;
        claimed = g.ClaimedCount;
        if (!was_dying && g.Hero.Dying()) {
            ++result.lives_lost;
            ++result.deaths[DeathCause(g, was_burning, bullets)];
        }
        if (g.GameMode != kModeGame) return true;  // left the game: only after game over or the last level
        if (g.LevelComplete && g.PhaseTimer == (g.GameComplete ? 100 : 60)) {
            ++result.levels_won;
            if (!whole_game || g.GameComplete) {
                result.won = true;
                result.end = "won";
                result.frames = frame;
                return true;
            }
        }
        if (g.GameOver) {
            result.end = "game over";
            return true;
        }
        return false;
    }

    void Finish() {
        Game& g = game;
        done = true;
        result.last_level = g.CurrentLevel;
        // Leave the game as the menu would find it.
        if (g.GameMode == kModeGame) LeaveGame(g, g, g);
    }
};

AutoplayRun::Impl::Impl() {
    Game& g = game;
    // No game.ini: a run plays with the settings' defaults and leaves the player's file alone.
    g.SettingsPath.clear();
    g.options.has_seed = true;
    try {
        FormCreate(g);
    } catch (const StartupAborted&) {
        throw std::runtime_error("the game did not start in the current folder");
    }
    SkipIntro(g);
}

AutoplayRun::Impl::~Impl() {
    game.SettingsLoaded = false;  // nothing to save
    FormClose(game);
    FormDestroy(game);
}

AutoplayRun::AutoplayRun() : impl_(std::make_unique<Impl>()) {}

AutoplayRun::~AutoplayRun() = default;

Game& AutoplayRun::game() {
    return impl_->game;
}

void AutoplayRun::Begin(int32_t level, uint32_t seed, int32_t frame_limit, bool whole_game) {
    Impl& r = *impl_;
    Game& g = r.game;
    g.rng.Seed(seed);
    g.GameMode = kModeGame;
    StartWarpedGame(g, level);
    g.TutorialPending = false;
    r.player.Reset();
    r.result = LevelResult{};
    r.result.end = "frame limit";
    r.whole_game = whole_game;
    r.frame = 0;
    r.frame_limit = frame_limit;
    r.claimed = 0;
    r.at_level = g.CurrentLevel;
    r.done = false;
    if (frame_limit <= 0) r.Finish();
}

bool AutoplayRun::Advance(int32_t frames) {
    Impl& r = *impl_;
    for (int32_t i = 0; i < frames && !r.done; ++i)
        if (r.Step() || r.frame >= r.frame_limit) r.Finish();
    return r.done;
}

bool AutoplayRun::Done() const {
    return impl_->done;
}

int32_t AutoplayRun::FramesPlayed() const {
    return impl_->frame;
}

const LevelResult& AutoplayRun::Result() const {
    return impl_->result;
}

}  // namespace quillane
