// The playfield's and the actors' state under their own names, for the harness's JSON dump.
#include "shell/actors_json.h"

#include "actors/actor_state.h"
#include "core/lifetimes.h"
#include "playfield/playfield_state.h"
#include "shell/json_writer.h"

namespace quillane {

namespace {

// Writes the state of the playfield and the actors into a JSON dump, field by field through one
// JsonWriter, without changing what it reads. The two functions outside the unnamed namespace add
// named fields and arrays to an object their caller has already opened, and leave closing it to
// that caller. The hero, track, monster, bonus, bullet and score text writers open and close an
// object of their own. This one opens none: it puts the sprite fields straight into the object the
// calling writer has open, so it must run between that writer's BeginObject and EndObject.
void WriteSprite(const TBaseSprite& s, JsonWriter& w) {
    w.Field("X", s.X);
    w.Field("Y", s.Y);
    w.Field("Width", s.Width);
    w.Field("Height", s.Height);
    w.Field("ImageIndex", s.ImageIndex);
    w.Field("Frame", s.Frame);
    w.Field("DelayCounter", s.DelayCounter);
    w.Field("Row", s.Row);
}

// The game's lives and ammunition are written with the train, where state dumps have always had them.
void WriteHero(const THero& h, const GameLifeState& game, JsonWriter& w) {
    w.BeginObject("Hero");
    WriteSprite(h, w);
    // Dying is asked of the hero through a call, while a monster's is a stored field; both appear
    // under the same key.
    w.Field("Dying", h.Dying());
    w.Field("PosX", h.PosX);
    w.Field("PosY", h.PosY);
    w.Field("SpeedX", h.SpeedX);
    w.Field("SpeedY", h.SpeedY);
    w.Field("WantX", h.WantX);
    w.Field("WantY", h.WantY);
    w.Field("Direction", h.Direction);
    w.Field("Lives", game.Lives);
    w.Field("CellX", h.CellX);
    w.Field("CellY", h.CellY);
    w.Field("PrevCellX", h.PrevCellX);
    w.Field("PrevCellY", h.PrevCellY);
    w.Field("TrackStartX", h.TrackStartX);
    w.Field("TrackStartY", h.TrackStartY);
    w.Field("Invulnerable", h.Invulnerable);
    w.Field("Ammo", game.Ammo);
    w.Field("FireCooldown", h.FireCooldown);
    w.Field("LayingTrack", h.LayingTrack);
    w.Field("SpeedTimer", h.SpeedTimer);
    w.Field("EngineCounter", h.EngineCounter);
    w.EndObject();
}

// Count and FrontCount are written as plain fields and also bound the two loops below, so each
// array's length agrees with its count.
void WriteTrack(const TTrack& t, JsonWriter& w) {
    w.BeginObject("Track");
    w.Field("Count", t.Count);
    w.Field("FrontCount", t.FrontCount);
    w.Field("Burning", t.Burning);
    w.Field("Exploding", t.Exploding());
    w.Field("ImageIndex", t.ImageIndex);
    w.Field("Frame", t.Frame);
    w.BeginArray("Cells");
    // Track indices start at 1 and include Count itself; with a Count of 0 the loop is skipped and
    // Cells is an empty array.
    for (int32_t i = 1; i <= t.Count; ++i) {
        const TrackCell& c = t.CellAtIndex(i);
        w.BeginObject();
        w.Field("CellX", c.CellX);
        w.Field("CellY", c.CellY);
        w.Field("State", c.State);
        w.EndObject();
    }
    w.EndArray();
    w.BeginArray("Fronts");
    for (int32_t k = 1; k <= t.FrontCount; ++k) {
        w.BeginObject();
        w.Field("Back", t.FrontAtIndex(k).Back);
        w.Field("Forward", t.FrontAtIndex(k).Forward);
        w.EndObject();
    }
    w.EndArray();
    w.EndObject();
}

// Written as an unnamed object because it is an element of the Monsters array. An inactive slot is
// written like an active one, so a reader has to check Active before using the other values.
void WriteMonster(const TMonster& m, JsonWriter& w) {
    w.BeginObject();
    w.Field("Active", m.Active);
    w.Field("Kind", m.Kind);
    WriteSprite(m, w);
    w.Field("PosX", m.PosX);
    w.Field("PosY", m.PosY);
    w.Field("SpeedX", m.SpeedX);
    w.Field("SpeedY", m.SpeedY);
    w.Field("Angle", m.Angle);
    w.Field("Speed", m.Speed);
    w.Field("CellX", m.CellX);
    w.Field("CellY", m.CellY);
    w.Field("SpeedTimer", m.SpeedTimer);
    w.Field("FreezeTimer", m.FreezeTimer);
    w.Field("Dying", m.Dying);
    w.Field("Alpha", m.Alpha);
    w.Field("FireCooldown", m.FireCooldown);
    w.Field("Direction", m.Direction);
    w.Field("TurnCooldown", m.TurnCooldown);
    w.Field("TurnWanted", m.TurnWanted);
    w.Field("ReboundAge", m.ReboundAge);
    w.EndObject();
}

void WriteBonus(const TBonus& b, JsonWriter& w) {
    w.BeginObject();
    w.Field("Active", b.Active);
    w.Field("Kind", b.Kind);
    WriteSprite(b, w);
    w.Field("Lifetime", b.Lifetime);
    w.Field("Fading", b.Fading);
    w.Field("Alpha", b.Alpha);
    w.EndObject();
}

void WriteBullet(const TBullet& b, JsonWriter& w) {
    w.BeginObject();
    w.Field("Active", b.Active);
    w.Field("Kind", b.Owner);  // the owner is what tells bullets apart
    w.Field("Owner", b.Owner);
    WriteSprite(b, w);
    w.Field("PosX", b.PosX);
    w.Field("PosY", b.PosY);
    w.Field("SpeedX", b.SpeedX);
    w.Field("SpeedY", b.SpeedY);
    w.EndObject();
}

void WriteScoreText(const TScores& s, JsonWriter& w) {
    w.BeginObject();
    w.Field("Active", s.Active);
    w.Field("Kind", 0);  // every array of the dump carries a Kind; score texts have just the one
    w.Field("X", s.X);
    w.Field("Y", s.Y);
    w.Field("Text", s.Text);
    w.Field("Alpha", s.Alpha);
    w.Field("HoldTime", s.HoldTime);
    w.Field("FadeStep", s.FadeStep);
    w.Field("StepX", s.StepX);
    w.Field("StepY", s.StepY);
    w.Field("Wobble", s.Wobble);
    w.Field("WobbleLimit", s.WobbleLimit);
    w.EndObject();
}

// Turns a cell code into exactly one character, so a row's string keeps one position per cell: 7
// gives '7', while 12 or -1 gives '?' instead of a second digit or a sign that would shift the
// cells after it.
char CellDigit(int32_t code) {
    return code >= 0 && code <= 9 ? static_cast<char>('0' + code) : '?';
}

}  // namespace

void WritePlayfieldJson(const PlayfieldState& field, const LevelLifeState& level, JsonWriter& w) {
    w.Field("LevelTile", field.LevelTile);
    w.Field("ClaimedCount", level.ClaimedCount);
    w.Field("TargetCount", field.TargetCount);
    w.BeginArray("Grid");
    // One buffer serves all the rows: the inner loop overwrites each of its 86 characters, so
    // nothing of the previous row remains.
    std::string row(86, '0');
    for (int32_t y = 1; y <= 64; ++y) {
        // The grid is indexed column first and from 1, the string from 0: x = 1 lands in row[0]
        // and x = 86 in row[85]. Swapping the indices would dump the field transposed and run y
        // past 64.
        for (int32_t x = 1; x <= 86; ++x) row[x - 1] = CellDigit(field.Grid[x][y]);
        w.Value(row);
    }
    w.EndArray();
}

void WriteActorsJson(const ActorState& g, const GameLifeState& game, const LevelLifeState& level,
                     JsonWriter& w) {
    w.Field("LifeBonusCount", level.LifeBonusCount);
    WriteHero(g.Hero, game, w);
    WriteTrack(g.Track, w);
    w.BeginArray("Monsters");
    // No slot is skipped, so an element's position in the array is its slot number, and the same
    // actor can be followed from one dump to the next. The three loops below keep to this as well.
    for (const TMonster& m : g.Monsters) WriteMonster(m, w);
    w.EndArray();
    w.BeginArray("Bonuses");
    for (const TBonus& b : g.Bonuses) WriteBonus(b, w);
    w.EndArray();
    w.BeginArray("Bullets");
    for (const TBullet& b : g.Bullets) WriteBullet(b, w);
    w.EndArray();
    w.BeginArray("ScoreTexts");
    for (const TScores& s : g.ScoreTexts) WriteScoreText(s, w);
    w.EndArray();
}

}  // namespace quillane
