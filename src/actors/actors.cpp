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
        if (m.Active) m.Update(g);
    for (TBonus& b : g.Bonuses)
        if (b.Active) b.Update(g);
    for (TBullet& b : g.Bullets)
        if (b.Active) b.Update(g);
    for (TScores& s : g.ScoreTexts)
        if (s.Active) s.Update(g);
}

void SettleActorPools(ActorState& g) {
    g.Track.SettleStrip();
    g.Hero.SettleRow();
    for (TMonster& m : g.Monsters)
        if (m.Active) m.SettleRow();
}

namespace {

// The sprites the actor layer draws, in its order: the train, then the active monsters, bonuses and
// bullets. The score texts follow them.
template <class Context, class F>
void ForEachSprite(Context& g, F&& f) {
    f(g.Hero);
    for (auto& m : g.Monsters)
        if (m.Active) f(m);
    for (auto& b : g.Bonuses)
        if (b.Active) f(b);
    for (auto& b : g.Bullets)
        if (b.Active) f(b);
}

}  // namespace

void DrawActorPools(ActorContext& g) {
    ForEachSprite(g, [&](auto& sprite) { sprite.Draw(g); });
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
        g.Monsters[i].Init(g, start.X, start.Y, start.Kind);
        if (g.Kinds.HoldsGround(start.Kind)) g.TargetCount -= 25;
    }
}

}  // namespace quillane
