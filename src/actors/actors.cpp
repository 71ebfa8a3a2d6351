// Actor pools: created once, cleared at each level start, updated and drawn in slot order; the level's
// monsters placed in them.
#include "actors/actors.h"

#include "actors/actor_context.h"

namespace quillane {

void CreateActors(ActorContext& g) {
    g.Hero = THero{};
    g.Track = TTrack{};
    g.Track.Clear(g);  // reads strip 2 for the track's frame size
    for (TMonster& m : g.Monsters) m = TMonster{};
    for (TBonus& b : g.Bonuses) b = TBonus{};
    for (TBullet& b : g.Bullets) b = TBullet{};
    for (TScores& s : g.ScoreTexts) s = TScores{};
}

void DeactivateActorPools(ActorState& g) {
    for (TMonster& m : g.Monsters) m.Active = false;
    for (TBonus& b : g.Bonuses) b.Active = false;
    for (TBullet& b : g.Bullets) b.Active = false;
    for (TScores& s : g.ScoreTexts) s.Active = false;
}

void UpdateActorPools(ActorContext& g) {
    g.Hero.Update(g);
    for (TMonster& m : g.Monsters)
        if (m.Active) m.Update(g, g, g, g, g.rng);
    for (TBonus& b : g.Bonuses)
        if (b.Active) b.Update();
    for (TBullet& b : g.Bullets)
        if (b.Active) b.Update(g, g);
    for (TScores& s : g.ScoreTexts)
        if (s.Active) s.Update(g);
}

void SettleActorPools(ActorState& g) {
    g.Track.SettleStrip();
    g.Hero.SettleRow();
    for (TMonster& m : g.Monsters)
        if (m.Active) m.SettleRow();
}

void DrawActorSprites(ActorContext& g) {
    g.Hero.Draw(g);
    for (TMonster& m : g.Monsters)
        if (m.Active) m.Draw(g, g.rng);
    for (TBonus& b : g.Bonuses)
        if (b.Active) b.Draw(g, g.rng);
    for (TBullet& b : g.Bullets)
        if (b.Active) b.Draw(g);
}

void DrawActorPools(ActorContext& g) {
    DrawActorSprites(g);
    for (const TScores& s : g.ScoreTexts)
        if (s.Active) s.Draw(g);
}

void PlaceMonsters(ActorContext& g) {
    g.TargetCount = kFieldCells;
    if (g.CurrentLevel < 1 || g.CurrentLevel > kLevelCount) return;
    const LevelDef& level = g.LevelDefs[g.CurrentLevel - 1];
    for (int32_t i = 0; i < kMonsterSlots; ++i) {
        const MonsterStart& start = level.MonsterStarts[i];
        if (start.Kind == 0) break;
        g.Monsters[i].Init(g.Kinds, g, g.rng, start.X, start.Y, start.Kind);
        if (g.Kinds.HoldsGround(start.Kind)) g.TargetCount -= 25;
    }
}

}  // namespace quillane
