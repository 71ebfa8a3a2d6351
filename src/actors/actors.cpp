// Actor pools: created once, cleared at each level start, updated and drawn in slot order.
#include "actors/actors.h"

#include "shell/game.h"

namespace quillane {

void CreateActors(Game& g) {
    g.Hero = THero{};
    g.Track = TTrack{};
    g.Track.Clear(g);  // reads strip 2 for the track's frame size
    for (TMonster& m : g.Monsters) m = TMonster{};
    for (TBonus& b : g.Bonuses) b = TBonus{};
    for (TBullet& b : g.Bullets) b = TBullet{};
    for (TScores& s : g.ScoreTexts) s = TScores{};
}

void DeactivateActorPools(Game& g) {
    for (TMonster& m : g.Monsters) m.Active = false;
    for (TBonus& b : g.Bonuses) b.Active = false;
    for (TBullet& b : g.Bullets) b.Active = false;
    for (TScores& s : g.ScoreTexts) s.Active = false;
}

void UpdateActorPools(Game& g) {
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

void SettleActorPools(Game& g) {
    g.Track.SettleStrip();
    g.Hero.SettleRow();
    for (TMonster& m : g.Monsters)
        if (m.Active) m.SettleRow();
}

void DrawActorPools(Game& g) {
    g.Hero.Draw(g);
    for (TMonster& m : g.Monsters)
        if (m.Active) m.Draw(g);
    for (TBonus& b : g.Bonuses)
        if (b.Active) b.Draw(g);
    for (TBullet& b : g.Bullets)
        if (b.Active) b.Draw(g);
    for (const TScores& s : g.ScoreTexts)
        if (s.Active) s.Draw(g);
}

}  // namespace quillane
