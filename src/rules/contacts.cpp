// Contact tests: shrunken boxes of the sprites compared pairwise, in pool order.
#include "rules/contacts.h"

#include "actors/actor_state.h"
#include "audio/sound.h"

namespace quillane {

// A null kind is answered first, so callers may pass a monster's Traits unchecked. The two grounds
// have separate flags: a kind with only kHurtsLaying is harmless while the train is not laying
// track.
bool MonsterDangerous(const manifest::EnemyKind* kind, bool laying_track) {
    if (!kind) return false;
    return laying_track ? kind->Has(manifest::kHurtsLaying) : kind->Has(manifest::kHurtsOnClaimed);
}

void CheckHeroMonsters(ActorState& actors, PlayfieldState& field, PresentationState& g, AudioState& audio,
                       GameLifeState& game) {
    THero& hero = actors.Hero;
    for (TMonster& m : actors.Monsters) {
        if (!m.Active || m.Dying) continue;
        // LayingTrack is read afresh for each monster, and the loop does not stop at a hit, so Die
        // is called again for every further dangerous monster that overlaps.
        if (!MonsterDangerous(m.Traits, hero.LayingTrack)) continue;
        // The overlap test is strict: a box whose right edge is 50 does not meet one whose left
        // edge is 50.
        if (RectsOverlap(hero.GetBounds(kHeroMonsterBox), m.GetBounds(kHeroMonsterBox)))
            hero.Die(actors.Track, field, g, audio, game);
    }
}

void CollectBonuses(ActorState& actors, PlayfieldState& field, PresentationState& g, AudioState& audio,
                    RandomGenerator& rng, GameLifeState& game, LevelLifeState& level, PlayState& play) {
    for (TBonus& b : actors.Bonuses) {
        if (!b.Active || b.Fading) continue;
        if (RectsOverlap(b.GetBounds(kHeroBonusBox), actors.Hero.GetBounds(kHeroBonusBox)))
            CollectBonus(actors, field, g, audio, rng, game, level, play, b);
    }
}

void CheckMonsterBonuses(ActorState& actors, AudioState& audio) {
    for (TBonus& b : actors.Bonuses) {
        if (!b.Active) continue;
        // Fading is tested for each monster, not once per bonus, so a change SpoilBonus makes to
        // it counts for the monsters that follow.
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
            // Dying is not tested here, unlike in CheckHeroMonsters, so a dying monster that is
            // still active also uses up the bullet.
            if (!m.Active) continue;
            if (RectsOverlap(m.GetBounds(kBulletMonsterBox), bullet.GetBounds(kBulletMonsterBox))) {
                bullet.Deactivate();
                m.Kill(audio);
            }
        }
    }
}

void CheckMonsterBullets(ActorState& actors, PlayfieldState& field, PresentationState& g, AudioState& audio,
                         GameLifeState& game) {
    for (TBullet& bullet : actors.Bullets) {
        // Owner 0 marks the bullets that can hit the train, Owner 1 those that can hit monsters.
        if (!bullet.Active || bullet.Owner != 0) continue;
        if (RectsOverlap(actors.Hero.GetBounds(kBulletHeroBox), bullet.GetBounds(kBulletHeroBox))) {
            bullet.Deactivate();
            PlaySound(audio, kSoundBulletDestroy, -1);
            actors.Hero.Die(actors.Track, field, g, audio, game);
        }
    }
}

// The order decides ties within a step: a monster can hurt the train before a bullet kills it, and
// the train collects a bonus before a monster can spoil it.
void RunContactTests(ActorState& actors, PlayfieldState& field, PresentationState& g, AudioState& audio,
                     RandomGenerator& rng, GameLifeState& game, LevelLifeState& level, PlayState& play) {
    CheckHeroMonsters(actors, field, g, audio, game);
    CollectBonuses(actors, field, g, audio, rng, game, level, play);
    CheckMonsterBonuses(actors, audio);
    CheckHeroBullets(actors, audio);
    CheckMonsterBullets(actors, field, g, audio, game);
}

}  // namespace quillane
