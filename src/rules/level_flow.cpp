// The flow of a game: its start, each level's start, the keys of a running game, the level-won phase,
// the end of the game and the level passwords.
#include <algorithm>

#include "actors/actors.h"
#include "audio/sound.h"
#include "core/lives.h"
#include "input/input.h"
#include "playfield/grid.h"
#include "presentation/effects.h"
#include "presentation/messages.h"
#include "presentation/pictures.h"
#include "rules/game_flow.h"
#include "rules/password.h"
#include "rules/rules_context.h"

namespace quillane {

namespace {

constexpr int32_t kStartAmmo = 1;
constexpr int32_t kKeyDelay = 20;  // frames the tutorial and the game-over panel ignore keys
constexpr int32_t kPasswordEvery = 6;
constexpr int32_t kThemeEvery = 5;

// The common part of every game start, once the game's state is reset and the score, the level before
// the first and the lives are set.
void StartGame(RulesContext& g, bool relaxed) {
    g.Relaxed = relaxed;
    if (g.TutorialPending) {
        g.KeyDelay = kKeyDelay;
        BeginKeyWait(g);
    }
    g.GameMode = kModeGame;
    g.Ammo = kStartAmmo;
    g.Track.Clear(g);
    ClearEffects(g);
    StartNextLevel(g);
    g.IntroStyle = kIntroCurtain;  // the first level of every game opens with the curtain
    // A game resumed at a password level keeps the level's "Press Space to continue": only Space
    // closes that panel.
    if (!g.PasswordShown) ShowGameMessage(g, g.TutorialPending ? kMessagePressAnyKey : kMessageWelcome);
    g.MusicTheme = static_cast<uint8_t>((g.MusicTheme + 1) % 2);
    PlayMusic(g, g.MusicTheme + 1, true);
    PlaySound(g, kSoundStartGame, -1);
}

}  // namespace

void NewGame(RulesContext& g, bool relaxed) {
    g.ResetGameState();
    if (!g.PasswordEntered || !ReadPassword(g, g, g)) {
        g.CurrentLevel = 0;
        g.Lives = kStartLives;
    }
    StartGame(g, relaxed);
}

void StartWarpedGame(RulesContext& g, int32_t level, bool relaxed) {
    g.ResetGameState();
    g.CurrentLevel = std::clamp(level, 1, g.LevelCount) - 1;
    g.Lives = kStartLives;
    StartGame(g, relaxed);
}

void StartNextLevel(RulesContext& g) {
    ClearEffects(g);
    g.Hero.Reset(g);
    DeactivateActorPools(g);
    g.CurrentLevel = g.CurrentLevel + 1;
    // Only a level of the table has a tile; beyond it the field keeps the first.
    g.LevelTile = g.CurrentLevel >= 1 && g.CurrentLevel <= kLevelCount
                      ? g.LevelDefs[g.CurrentLevel - 1].BackgroundTile
                      : 1;
    // Everything of the level before goes at once, the reveal queue and the phase timer too (a game
    // left during the level-won delay would otherwise hold the next opening back by the rest of it).
    g.ResetLevelState(static_cast<IntroStyleId>(1 + g.Random(3)));  // any but the curtain
    g.MessageHold = 0;  // a message still shown starts fading at once
    PlaceMonsters(g, g, g, g.rng);
    BuildGrid(g);
    // A pack may name each level's picture; the others take the next one in turn.
    const int32_t picture = g.CurrentLevel <= kLevelCount ? g.LevelPictures[g.CurrentLevel - 1] : 0;
    if (picture > 0) {
        g.PictureNumber = picture;
        ShowPicture(g, picture);
    } else {
        LoadNextPicture(g, g.PictureNumber);
    }
    BuildFieldBackground(g, g.LevelTile);
    ShowClaimedCells(g, g);
    if (g.CurrentLevel % kThemeEvery == 1 && g.CurrentLevel > 1)
        PlayMusic(g, g.CurrentMusic == 1 ? 2 : 1, true);
    if (g.CurrentLevel % kPasswordEvery == 0) {
        MakePassword(g, g, g);
        g.PasswordShown = true;
        ShowGameMessage(g, kMessagePressSpace);
    }
}

void HandleGameKeys(GameLifeState& game, PlayState& play, RulesState& rules, const InputState& input,
                    AudioState& audio, ShellState& shell) {
    if (rules.TutorialPending && AnyKeyToContinue(input) && play.KeyDelay <= 0) {
        rules.TutorialPending = false;
    } else if (game.GameOver && AnyKeyToContinue(input) && play.KeyDelay <= 0) {
        LeaveGame(shell, audio, rules, true);
    }
    // The tests below see the same keys: an Esc that closes the tutorial also asks to quit.
    if (game.PasswordShown) {
        if (ActionPressed(input, Action::Fire)) game.PasswordShown = false;
        return;
    }
    if (game.QuitAsked) {
        if (ActionPressed(input, Action::Yes) || PadPressed(input, kQuitPadBinding.pad)) {
            PlaySound(audio, kSoundStartDiscover, -1);
            LeaveGame(shell, audio, rules);
        }
        if (ActionPressed(input, Action::No) || ActionPressed(input, Action::Back)) game.QuitAsked = false;
        return;
    }
    if (ActionPressed(input, Action::Back)) {
        if (game.Paused) {
            game.Paused = false;
        } else {
            game.QuitAsked = true;
        }
        return;
    }
    if (ActionPressed(input, Action::Pause)) game.Paused = !game.Paused;
}

void PauseForFocusLoss(GameLifeState& game, const LevelLifeState& level, const ShellState& shell,
                       const RulesState& rules) {
    if (shell.GameMode != kModeGame || shell.DemoRunning) return;
    if (game.Paused || rules.TutorialPending || game.PasswordShown || game.QuitAsked || game.GameOver ||
        level.LevelComplete)
        return;
    game.Paused = true;
}

void LeaveGame(ShellState& shell, AudioState& audio, RulesState& rules, bool ended) {
    // The theme that was playing is the one the next game moves away from: music 1 gives 0, 2 gives 1.
    rules.MusicTheme = static_cast<uint8_t>((audio.CurrentMusic + 1) % 2);
    PlayMusic(audio, 0, true);
    shell.GameMode = kModeMenu;
    if (rules.ReturnToMenus) rules.ReturnToMenus(rules, ended);
}

void UpdateLevelComplete(RulesContext& g) {
    if (g.GameComplete && FireworksDue(g.Fireworks)) {
        const int32_t fy = g.Random(412);  // the vertical coordinate is drawn first
        const int32_t fx = g.Random(688);
        FireworksBurstAt(g.Fireworks, g.rng, fx, fy);
    }
    if (g.CompleteAlpha > 0) {
        if (g.PhaseTimer > 0) {
            g.PhaseTimer = g.PhaseTimer - 1;
        } else {
            g.CompleteAlpha = g.CompleteAlpha - 10;
        }
    }
    if (AnyKeyToContinue(g) && g.PhaseTimer <= 0) {
        if (!g.GameComplete) {
            StartNextLevel(g);
        } else {
            LeaveGame(g, g, g, true);
        }
    }
}

void MakePassword(RulesState& rules, const GameLifeState& game, const PlayfieldState& field) {
    rules.LevelPassword =
        MakePasswordText(game.Score, field.CurrentLevel, game.Lives, PasswordSalt(field.PackName));
}

bool ReadPassword(const RulesState& rules, GameLifeState& game, PlayfieldState& field) {
    PasswordState state;
    if (!DecodePassword(rules.TypedPassword, state, PasswordSalt(field.PackName)) ||
        state.level > field.LevelCount)
        return false;
    game.Score = state.score;
    field.CurrentLevel = state.level - 1;  // StartNextLevel starts that very level
    game.Lives = state.lives;
    return true;
}

}  // namespace quillane
