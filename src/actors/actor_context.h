// The actor pools over the field, the drawing and the sounds, with the key snapshot the train steers by.
// The layers below take their own records; this is where the game's records begin to stack.
#pragma once

#include "actors/actor_state.h"
#include "audio/audio_state.h"
#include "core/context.h"
#include "input/input_state.h"
#include "playfield/playfield_state.h"
#include "presentation/presentation_state.h"

namespace quillane {

struct ActorContext : CoreContext, PresentationState, AudioState, PlayfieldState, InputState, ActorState {
    using CoreContext::CoreContext;
};

}  // namespace quillane
