// Contact tests: shrunken boxes of the sprites compared pairwise, in pool order.
#include "rules/contacts.h"

#include "actors/actor_context.h"
#include "actors/actor_state.h"
#include "audio/sound.h"

namespace quillane {

bool MonsterDangerous(const manifest::EnemyKind* kind, bool laying_track) {
    if (!kind) return false;
    return laying_track ? kind->Has(manifest::kHurtsLaying) : kind->Has(manifest::kHurtsOnClaimed);
}

void CheckHeroMonsters(ActorState& actors, ActorContext& g) {
    THero& hero = actors.Hero;
    for (TMonster& m : actors.Monsters) {
        if (!m.Active || m.Dying) continue;
        if (!MonsterDangerous(m.Traits, hero.LayingTrack)) continue;
        if (RectsOverlap(hero.GetBounds(kHeroMonsterBox), m.GetBounds(kHeroMonsterBox)))
            hero.Die(actors.Track, g, g, g, g);
    }
}

void CollectBonuses(ActorState& actors, ActorContext& g) {
    for (TBonus& b : actors.Bonuses) {
        if (!b.Active || b.Fading) continue;
        if (RectsOverlap(b.GetBounds(kHeroBonusBox), actors.Hero.GetBounds(kHeroBonusBox)))
            CollectBonus(actors, g, g, g, g.rng, g, g, g, b);
    }
}

void CheckMonsterBonuses(ActorState& actors, AudioState& audio) {
    for (TBonus& b : actors.Bonuses) {
        if (!b.Active) continue;
        for (TMonster& m : actors.Monsters) {
            // Dying and frozen monsters spoil bonuses too; the ghost passes over them.
            if (!m.Active || !m.Traits || !m.Traits->Has(manifest::kSpoilsBonuses) || b.Fading) continue;
            if (RectsOverlap(m.GetBounds(kMonsterBonusBoxM), b.GetBounds(kMonsterBonusBoxB)))
                SpoilBonus(audio, b, m);
        }
    }
}

void CheckHeroBullets(ActorState& actors, AudioState& audio) {
    for (TBullet& bullet : actors.Bullets) {
        if (!bullet.Active || bullet.Owner != 1) continue;
        // The pass goes on after a hit, so one bullet kills every monster it overlaps in this update.
        for (TMonster& m : actors.Monsters) {
            if (!m.Active) continue;
            if (RectsOverlap(m.GetBounds(kBulletMonsterBox), bullet.GetBounds(kBulletMonsterBox))) {
                bullet.Deactivate();
                m.Kill(audio);
            }
        }
    }
}

void CheckMonsterBullets(ActorState& actors, AudioState& audio, ActorContext& g) {
    for (TBullet& bullet : actors.Bullets) {
        if (!bullet.Active || bullet.Owner != 0) continue;
        if (RectsOverlap(actors.Hero.GetBounds(kBulletHeroBox), bullet.GetBounds(kBulletHeroBox))) {
            bullet.Deactivate();
            PlaySound(audio, kSoundBulletDestroy, -1);
            actors.Hero.Die(actors.Track, g, g, g, g);
        }
    }
}

void RunContactTests(ActorState& actors, AudioState& audio, ActorContext& g) {
    CheckHeroMonsters(actors, g);
    CollectBonuses(actors, g);
    CheckMonsterBonuses(actors, audio);
    CheckHeroBullets(actors, audio);
    CheckMonsterBullets(actors, audio, g);
}

}  // namespace quillane
