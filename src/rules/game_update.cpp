// The frame of a running game: keys and phases first, then either a held still play or one step of it.
#include <algorithm>

#include "actors/actors.h"
#include "audio/sound.h"
#include "input/input.h"
#include "playfield/grid.h"
#include "presentation/effects.h"
#include "presentation/messages.h"
#include "rules/contacts.h"
#include "rules/game_flow.h"
#include "rules/rules_context.h"

namespace quillane {

namespace {

constexpr int32_t kScoreCountStep = 50;  // the panel's score counts up by at most this a frame
constexpr int32_t kBonusChance = 300;    // one step of play in this many places a bonus

bool PlayHeld(const RulesContext& g) {
    return g.LevelComplete || g.LevelIntro || g.QuitAsked || g.GameOver || g.Paused || g.PasswordShown ||
           g.TutorialPending;
}

void StepPlay(RulesContext& g) {
    UpdateActorPools(g, g, g, g, g, g.rng, g, g, g);  // a capture happens inside the train's update
    RunContactTests(g, g, g, g, g.rng, g, g, g);
    g.Track.Update(g.Hero, g, g, g, g);
    UpdateEffects(g, g, TrainBox{g.Hero.X, g.Hero.Y, g.Hero.Width, g.Hero.Height});
    FadeMessage(g);
    if (g.Random(kBonusChance) == 0) SpawnRandomBonus(g, g, g.rng, g);
}

}  // namespace

int32_t IntroLength(IntroStyleId style) {
    switch (style) {
        case kIntroCurtain:
            return 37;  // tile rows of the 600-pixel screen
        case kIntroColumns:
            return 32;  // tile rows of the field
        case kIntroRandomTiles:
            return 1376;  // every field tile, 32 a step
        case kIntroRows:
            return 43;  // tile columns of the field
        default:
            return 0;
    }
}

namespace {

void UpdatePlay(RulesContext& g) {
    HandleGameKeys(g, g, g, g, g, g);
    // A capture made in this frame's play is seen as a win in the next frame.
    if (g.LevelComplete) {
        UpdateLevelComplete(g);
    } else if (g.ClaimedCount >= g.TargetCount && g.CurrentLevel <= g.LevelCount) {
        BeginLevelComplete(g, g, g, g, g, g, g);
        ShowWholePicture(g);
    }
    if (g.LevelIntro) UpdateLevelIntro(g);
    if (g.ShownScore <= g.Score) g.ShownScore = std::min(g.ShownScore + kScoreCountStep, g.Score);
    if (PlayHeld(g)) {
        if (g.GameComplete) {
            UpdateFireworks(g.Fireworks);
        } else if ((g.TutorialPending || g.GameOver) && g.KeyDelay > 0) {
            g.KeyDelay = g.KeyDelay - 1;
        }
        return;
    }
    StepPlay(g);
}

}  // namespace

void UpdateGame(RulesContext& g) {
    UpdatePlay(g);
    // What this frame's game screen shows is settled here, after every phase change, so that drawing it
    // moves nothing on.
    AdvanceLevelIntro(g, g);
    if (!g.LevelIntro && !g.LevelComplete) SettleActorPools(g);
}

void BeginLevelComplete(const PlayfieldState& field, GameLifeState& game, LevelLifeState& level,
                        PlayState& play, RulesState& rules, InputState& input, AudioState& audio) {
    if (field.CurrentLevel >= field.LevelCount) {
        game.GameComplete = true;
        level.PhaseTimer = 100;
    } else {
        level.PhaseTimer = 60;
    }
    level.LevelComplete = true;
    BeginKeyWait(input);
    PlaySound(audio, kSoundLevelComplete, -1);
    rules.CompleteAlpha = 255;
    ShowGameMessage(play, kMessagePressAnyKey);
}

void UpdateLevelIntro(LevelLifeState& level) {
    if (level.PhaseTimer > 0) level.PhaseTimer = level.PhaseTimer - 1;
    if (level.IntroStep >= IntroLength(level.IntroStyle)) level.LevelIntro = false;
}

void AdvanceLevelIntro(LevelLifeState& level, const PresentationState& screen) {
    level.IntroShownStep = -1;
    if (!level.LevelIntro || level.PhaseTimer > 0 || !screen.FDDSField) return;
    const int32_t s = level.IntroStep;
    if (s < 0 || s >= IntroLength(level.IntroStyle)) return;
    level.IntroShownStep = s;
    level.IntroStep = s + (level.IntroStyle == kIntroRandomTiles ? kIntroTilesPerStep : 1);
    level.PhaseTimer = level.IntroStyle == kIntroRandomTiles ? 0 : 1;
}

}  // namespace quillane
