// The playfield's and the actors' part of the harness's state dump.
#pragma once

namespace quillane {

struct ActorContext;
class JsonWriter;

// LevelTile, ClaimedCount, TargetCount and the Grid (one string of 86 digits per row y = 1..64).
void WritePlayfieldJson(const ActorContext& g, JsonWriter& w);
// LifeBonusCount, Hero, Track and the Monsters, Bonuses, Bullets and ScoreTexts slots.
void WriteActorsJson(const ActorContext& g, JsonWriter& w);

}  // namespace quillane
