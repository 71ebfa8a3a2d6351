// Actor pools: created once, cleared at each level start, updated and drawn in slot order; the level's
// monsters placed in them.
#include "actors/actors.h"

#include "actors/actor_state.h"
#include "playfield/playfield_state.h"

namespace quillane {

// Runs the fixed actor pools as groups, so that the game's update, drawing and level start need
// not walk them slot by slot. A slot's Active flag decides whether it takes part; clearing the
// flag retires an actor, while its other fields stay until the slot is used again. In a frame the
// updates come first, settling then fixes rows and strips, and drawing uses them. CreateActors has
// to come before the rest, and DeactivateActorPools before PlaceMonsters, which fills slots
// without emptying the others.
void CreateActors(ActorState& actors, const PresentationState& g) {
    actors.Hero = THero{};
    actors.Track = TTrack{};
    actors.Track.Clear(g);  // reads strip 2 for the track's frame size
    for (TMonster& m : actors.Monsters) m = TMonster{};
    for (TBonus& b : actors.Bonuses) b = TBonus{};
    for (TBullet& b : actors.Bullets) b = TBullet{};
    for (TScores& s : actors.ScoreTexts) s = TScores{};
}

void DeactivateActorPools(ActorState& g) {
    for (TMonster& m : g.Monsters) m.Active = false;
    for (TBonus& b : g.Bonuses) b.Active = false;
    for (TBullet& b : g.Bullets) b.Active = false;
    for (TScores& s : g.ScoreTexts) s.Active = false;
}

void UpdateActorPools(ActorState& actors, PlayfieldState& field, PresentationState& g, AudioState& audio,
                      InputState& input, RandomGenerator& rng, GameLifeState& game, LevelLifeState& level,
                      PlayState& play) {
    // The train goes first, so the monsters' updates get its new position and the grid as its cell
    // entry left it.
    actors.Hero.Update(actors, field, g, audio, input, rng, game, level, play);
    for (TMonster& m : actors.Monsters)
        if (m.Active) m.Update(actors, field, g, audio, rng);
    for (TBonus& b : actors.Bonuses)
        if (b.Active) b.Update();
    for (TBullet& b : actors.Bullets)
        if (b.Active) b.Update(g, audio);
    for (TScores& s : actors.ScoreTexts)
        if (s.Active) s.Update(g);
}

void SettleActorPools(ActorState& g) {
    g.Track.SettleStrip();
    g.Hero.SettleRow();
    for (TMonster& m : g.Monsters)
        if (m.Active) m.SettleRow();
}

void DrawActorSprites(ActorState& actors, PresentationState& g, RandomGenerator& rng) {
    actors.Hero.Draw(g);
    for (TMonster& m : actors.Monsters)
        if (m.Active) m.Draw(g, rng);
    for (TBonus& b : actors.Bonuses)
        if (b.Active) b.Draw(g, rng);
    for (TBullet& b : actors.Bullets)
        if (b.Active) b.Draw(g);
}

void DrawActorPools(ActorState& actors, PresentationState& g, RandomGenerator& rng) {
    DrawActorSprites(actors, g, rng);
    for (const TScores& s : actors.ScoreTexts)
        if (s.Active) s.Draw(g);
}

void PlaceMonsters(ActorState& actors, PlayfieldState& field, const PresentationState& g,
                   RandomGenerator& rng) {
    // Set before the range test, so a level number outside 1 to kLevelCount leaves the full target
    // and places no monster.
    field.TargetCount = kFieldCells;
    if (field.CurrentLevel < 1 || field.CurrentLevel > kLevelCount) return;
    const LevelDef& level = field.LevelDefs[field.CurrentLevel - 1];
    for (int32_t i = 0; i < kMonsterSlots; ++i) {
        const MonsterStart& start = level.MonsterStarts[i];
        // Kind 0 ends the list; a start after it is ignored even when filled.
        if (start.Kind == 0) break;
        actors.Monsters[i].Init(actors.Kinds, g, rng, start.X, start.Y, start.Kind);
        // Three monsters that hold ground, for example, lower the target by 75 cells.
        if (actors.Kinds.HoldsGround(start.Kind)) field.TargetCount -= 25;
    }
}

}  // namespace quillane
