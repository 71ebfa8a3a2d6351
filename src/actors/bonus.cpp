// Bonuses: placing at free places, lifetime and fading, and the spawn, collection and spoiling rules.
#include "actors/bonus.h"

#include "actors/actor_state.h"
#include "actors/actors.h"
#include "actors/claims.h"
#include "audio/sound.h"
#include "core/lifetimes.h"
#include "core/lives.h"
#include "core/random.h"
#include "presentation/messages.h"

namespace quillane {

// Carries a bonus from its random kind and place to its end by timeout, fading or collection.
// Spawning takes an idle slot, draws a kind and tries random places until PlaceIsFree accepts one;
// only then does the slot become active. From there Update counts it down, unless SpoilBonus
// starts the fade or CollectBonus applies its effect and frees the slot at once. Spawning and
// question bonuses share one count of Life bonuses in the level's state.
bool TBonus::PlaceIsFree(const ActorState& g) const {
    const platform::Rect box = GetBounds(0);
    if (RectsOverlap(box, g.Hero.GetBounds(0))) return false;
    for (const TMonster& m : g.Monsters)
        if (m.Active && RectsOverlap(box, m.GetBounds(0))) return false;
    for (const TBonus& b : g.Bonuses)
        if (&b != this && b.Active && RectsOverlap(box, b.GetBounds(0))) return false;
    for (const TBullet& b : g.Bullets)
        if (b.Active && RectsOverlap(box, b.GetBounds(0))) return false;
    // The distance is taken between top left corners and compared squared, which needs no root: 30
    // across and 40 down gives 2500, still too near.
    const int32_t dx = g.Hero.X - X;
    const int32_t dy = g.Hero.Y - Y;
    if (dx * dx + dy * dy <= 50 * 50) return false;
    // The track is the longest list, so it is looked at last.
    for (int32_t i = 1; i <= g.Track.Count; ++i) {
        const TrackCell& c = g.Track.CellAtIndex(i);
        // Cells count from 1 and are 8 pixels wide, so cell (3, 2) covers x 16 to 24 and y 8 to
        // 16.
        const platform::Rect square{(c.CellX - 1) * 8, (c.CellY - 1) * 8, c.CellX * 8, c.CellY * 8};
        if (RectsOverlap(box, square)) return false;
    }
    return true;
}

bool TBonus::Spawn(const ActorState& actors, const PresentationState& g, RandomGenerator& rng, uint8_t kind) {
    Kind = kind;
    // The image is chosen before the search because the random range and the overlap tests depend
    // on Width and Height.
    if (const manifest::BonusKind* k = actors.Kinds.Bonus(kind))
        SetImage(g, manifest::SpriteNumber(k->sheet));
    bool placed = false;
    for (int32_t tries = 0; tries < kBonusPlaceTries && !placed; ++tries) {
        X = rng.Next(688 - Width);
        Y = rng.Next(512 - Height);
        placed = PlaceIsFree(actors);
    }
    // Kind, image and place have already been overwritten here, but Active was not touched, so an
    // idle slot stays idle.
    if (!placed) return false;
    Fading = false;
    Alpha = 255;
    Active = true;
    Lifetime = 800 + rng.Next(200);
    return true;
}

void TBonus::Update() {
    Lifetime -= 1;
    if (Fading) {
        // Alpha falls from 255 by 4 an update and reaches 3 after 63 of them; the 64th ends the
        // bonus. Stopping at 4 or less keeps the unsigned byte from wrapping round to a bright
        // value. Lifetime has no say once fading has begun.
        if (Alpha > 4) {
            Alpha = static_cast<uint8_t>(Alpha - 4);
        } else {
            Active = false;
        }
    } else if (Lifetime <= 0) {
        Active = false;
    }
    Animate();
}

void TBonus::Draw(PresentationState& g, RandomGenerator& rng) {
    if (DrawsPlain()) {
        DrawPlain(g);
    } else {
        DrawBlended(g, Alpha, &rng);
    }
}

namespace {

// One draw of a kind by the kinds' spawn shares.
int32_t RandomBonusKind(const ActorState& actors, RandomGenerator& rng) {
    return actors.Kinds.BonusOfDraw(rng.Next(actors.Kinds.BonusDraws()));
}

}  // namespace

void SpawnRandomBonus(ActorState& actors, const PresentationState& g, RandomGenerator& rng,
                      LevelLifeState& level) {
    // The slot is looked for first, so a full pool costs no random draw and does not touch the
    // Life count.
    TBonus* slot = FirstFree(actors.Bonuses);
    if (!slot) return;
    int32_t kind = RandomBonusKind(actors, rng);
    if (kind == kBonusLife) {
        if (level.LifeBonusCount < kLifeBonusesPerLevel) {
            // The redraw below ends only when another kind comes up, so the kinds' shares must not
            // give Life alone.
            level.LifeBonusCount += 1;
        } else {
            while (kind == kBonusLife) kind = RandomBonusKind(actors, rng);
        }
    }
    slot->Spawn(actors, g, rng, static_cast<uint8_t>(kind));
}

void CollectBonus(ActorState& actors, PlayfieldState& field, PresentationState& g, AudioState& audio,
                  RandomGenerator& rng, GameLifeState& game, LevelLifeState& level, PlayState& play,
                  TBonus& bonus) {
    // The sound belongs to the kind that was picked up; the message and number further down belong
    // to the kind a question turned into.
    if (const manifest::BonusKind* k = actors.Kinds.Bonus(bonus.Kind)) PlaySound(audio, k->sound, -1);
    if (bonus.Kind == kBonusQuestion) {
        // A question never gives another question, a third Life or the train's death.
        int32_t kind = 0;
        do {
            kind = RandomBonusKind(actors, rng);
        } while (kind == kBonusQuestion ||
                 (kind == kBonusLife && level.LifeBonusCount >= kLifeBonusesPerLevel));
        if (kind == kBonusLife) level.LifeBonusCount += 1;
        // A drawn Death is swapped rather than drawn again, which adds its share to that of fast
        // monsters.
        if (kind == kBonusDeath) kind = kBonusFastMonsters;
        bonus.Kind = static_cast<uint8_t>(kind);
    }
    THero& hero = actors.Hero;
    switch (bonus.Kind) {
        case kBonusScore:
            game.Score += 500;
            break;
        case kBonusLife:
            game.Lives += 1;
            break;
        case kBonusFastHero:
            hero.SetSpeedMode(200);
            break;
        case kBonusFastMonsters:
            for (TMonster& m : actors.Monsters)
                if (m.Active) m.SetSpeedMode(200);
            break;
        case kBonusSlow:
            hero.SetSpeedMode(-200);
            for (TMonster& m : actors.Monsters)
                if (m.Active) m.SetSpeedMode(-200);
            break;
        case kBonusBullet:
            game.Ammo += 1;
            break;
        case kBonusDeath:
            // Die ignores the call while the train is invulnerable; the bonus is used up all the
            // same.
            hero.Die(actors.Track, field, g, audio, game);
            break;
        case kBonusFreezing:
            for (TMonster& m : actors.Monsters)
                if (m.Active) m.FreezeTimer = 200;
            break;
        default:
            break;
    }
    bonus.Active = false;
    if (const manifest::BonusKind* k = actors.Kinds.Bonus(bonus.Kind)) {
        ShowGameMessage(play, k->message);
        if (k->value > 0) ShowScoreText(actors, rng, bonus.X, bonus.Y, k->value);
    }
}

void SpoilBonus(AudioState& audio, TBonus& bonus, TMonster& monster) {
    // The bonus stays active while it fades, so its slot is not free until Update has run the fade
    // out.
    bonus.Fading = true;
    PlaySound(audio, kSoundCrashBonus, -1);
    if (monster.Traits && monster.Traits->Has(manifest::kTurnsAtBonus)) {
        monster.SpeedX = -monster.SpeedX;
        monster.SpeedY = -monster.SpeedY;
    }
}

}  // namespace quillane
