// The playfield's and the actors' part of the harness's state dump.
#pragma once

namespace quillane {

struct ActorState;
struct GameLifeState;
struct LevelLifeState;
struct PlayfieldState;
class JsonWriter;

// LevelTile, ClaimedCount, TargetCount and the Grid (one string of 86 digits per row y = 1..64).
void WritePlayfieldJson(const PlayfieldState& field, const LevelLifeState& level, JsonWriter& w);
// LifeBonusCount, Hero, Track and the Monsters, Bonuses, Bullets and ScoreTexts slots.
void WriteActorsJson(const ActorState& actors, const GameLifeState& game, const LevelLifeState& level,
                     JsonWriter& w);

}  // namespace quillane
