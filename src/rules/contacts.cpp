// Contact tests: shrunken boxes of the sprites compared pairwise, in pool order.
#include "rules/contacts.h"

#include "audio/sound.h"
#include "rules/rules_context.h"

namespace quillane {

bool MonsterDangerous(const manifest::EnemyKind* kind, bool laying_track) {
    if (!kind) return false;
    return laying_track ? kind->Has(manifest::kHurtsLaying) : kind->Has(manifest::kHurtsOnClaimed);
}

void CheckHeroMonsters(RulesContext& g) {
    THero& hero = g.Hero;
    for (TMonster& m : g.Monsters) {
        if (!m.Active || m.Dying) continue;
        if (!MonsterDangerous(m.Traits, hero.LayingTrack)) continue;
        if (RectsOverlap(hero.GetBounds(kHeroMonsterBox), m.GetBounds(kHeroMonsterBox))) hero.Die(g);
    }
}

void CollectBonuses(RulesContext& g) {
    for (TBonus& b : g.Bonuses) {
        if (!b.Active || b.Fading) continue;
        if (RectsOverlap(b.GetBounds(kHeroBonusBox), g.Hero.GetBounds(kHeroBonusBox))) CollectBonus(g, b);
    }
}

void CheckMonsterBonuses(RulesContext& g) {
    for (TBonus& b : g.Bonuses) {
        if (!b.Active) continue;
        for (TMonster& m : g.Monsters) {
            // Dying and frozen monsters spoil bonuses too; the ghost passes over them.
            if (!m.Active || !m.Traits || !m.Traits->Has(manifest::kSpoilsBonuses) || b.Fading) continue;
            if (RectsOverlap(m.GetBounds(kMonsterBonusBoxM), b.GetBounds(kMonsterBonusBoxB)))
                SpoilBonus(g, b, m);
        }
    }
}

void CheckHeroBullets(RulesContext& g) {
    for (TBullet& bullet : g.Bullets) {
        if (!bullet.Active || bullet.Owner != 1) continue;
        // The pass goes on after a hit, so one bullet kills every monster it overlaps in this update.
        for (TMonster& m : g.Monsters) {
            if (!m.Active) continue;
            if (RectsOverlap(m.GetBounds(kBulletMonsterBox), bullet.GetBounds(kBulletMonsterBox))) {
                bullet.Deactivate();
                m.Kill(g);
            }
        }
    }
}

void CheckMonsterBullets(RulesContext& g) {
    for (TBullet& bullet : g.Bullets) {
        if (!bullet.Active || bullet.Owner != 0) continue;
        if (RectsOverlap(g.Hero.GetBounds(kBulletHeroBox), bullet.GetBounds(kBulletHeroBox))) {
            bullet.Deactivate();
            PlaySound(g, kSoundBulletDestroy, -1);
            g.Hero.Die(g);
        }
    }
}

void RunContactTests(RulesContext& g) {
    CheckHeroMonsters(g);
    CollectBonuses(g);
    CheckMonsterBonuses(g);
    CheckHeroBullets(g);
    CheckMonsterBullets(g);
}

}  // namespace quillane
