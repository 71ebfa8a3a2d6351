// The actor pools over the field, with the key snapshot the train steers by.
#pragma once

#include "actors/actor_state.h"
#include "input/input_state.h"
#include "playfield/playfield_context.h"

namespace quillane {

struct ActorContext : PlayfieldContext, InputState, ActorState {
    using PlayfieldContext::PlayfieldContext;
};

}  // namespace quillane
