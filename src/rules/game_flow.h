// A running game: the per-frame update, the level flow from a new game to its end, and the opening
// animations' lengths that the update and the game screen share.
#pragma once

#include <cstdint>

#include "core/lifetimes.h"

namespace quillane {

struct AudioState;
struct GameLifeState;
struct InputState;
struct LevelLifeState;
struct PlayState;
struct PlayfieldState;
struct PresentationState;
struct RulesContext;
struct RulesState;
struct ShellState;

// Once per frame while GameMode is 1, before the game screen is drawn.
void UpdateGame(RulesContext& g);
// The level is won: the level texts start to fade, with the level-won sound and a wait for a key
// (called by UpdateGame, which then shows the whole picture).
void BeginLevelComplete(const PlayfieldState& field, GameLifeState& game, LevelLifeState& level,
                        PlayState& play, RulesState& rules, InputState& input, AudioState& audio);
// The opening animation's clock; ends the animation once all its steps are drawn.
void UpdateLevelIntro(LevelLifeState& level);
// Last in UpdateGame: the opening step this frame shows, when its timer allows, and the next one after it.
void AdvanceLevelIntro(LevelLifeState& level, const PresentationState& screen);
// Field tiles one step of the random-tiles opening adds.
constexpr int32_t kIntroTilesPerStep = 32;
// Steps of opening animation `style`; 0 for a value that names none.
int32_t IntroLength(IntroStyleId style);

// Starts a game: at the first level, or where the typed password says when PasswordEntered is set;
// relaxed, at the relaxed pace.
void NewGame(RulesContext& g, bool relaxed = false);
// Starts a game at a level as a password would, with 3 lives and no score (practice and tests).
void StartWarpedGame(RulesContext& g, int32_t level, bool relaxed = false);
// The next level of the game: actors reset, grid, picture, opening animation, music, password panel.
void StartNextLevel(RulesContext& g);
// First thing in every frame of a running game: tutorial, game over, password panel, quit, pause.
void HandleGameKeys(GameLifeState& game, PlayState& play, RulesState& rules, const InputState& input,
                    AudioState& audio, ShellState& shell);
// The window lost the focus: a game in play pauses, so that the player comes back to the pause panel
// rather than to a game that moves on at once. The opening animation counts as play, since play begins
// the moment it ends. The menus, a demo, a game already paused, and one that the tutorial, a password
// panel, the quit question, game over or the level-won phase holds still stay as they are. Also called
// when the pad in use is unplugged; the shell calls neither while the options have turned it off.
void PauseForFocusLoss(GameLifeState& game, const LevelLifeState& level, const ShellState& shell,
                       const RulesState& rules);
// Every frame of the level-won phase: fireworks, the texts' fade, and a key that moves on.
void UpdateLevelComplete(RulesContext& g);
// Back to the main menu with the menu music, and on into the hall of fame when the game has ended;
// the next game takes the theme that was not playing.
void LeaveGame(ShellState& shell, AudioState& audio, RulesState& rules, bool ended = false);

// LevelPassword := the password of this level start (score, level, lives).
void MakePassword(RulesState& rules, const GameLifeState& game, const PlayfieldState& field);
// Score, CurrentLevel (one before the level to start) and the train's Lives from TypedPassword; false,
// with nothing changed, for a text the password check refuses.
bool ReadPassword(const RulesState& rules, GameLifeState& game, PlayfieldState& field);

}  // namespace quillane
