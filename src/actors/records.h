// The records the actors' functions take, declared for the headers that name them: each function takes
// the records it reads and writes, and a header that only names them need not include their layers.
#pragma once

namespace quillane {

struct ActorState;
struct AudioState;
struct GameLifeState;
struct InputState;
struct LevelLifeState;
struct PlayState;
struct PlayfieldState;
struct PresentationState;
class RandomGenerator;

}  // namespace quillane
