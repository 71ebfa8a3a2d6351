// A running game's rules over the actors and the field.
#pragma once

#include "actors/actor_state.h"
#include "audio/audio_state.h"
#include "core/context.h"
#include "input/input_state.h"
#include "playfield/playfield_state.h"
#include "presentation/presentation_state.h"
#include "rules/rules_state.h"

namespace quillane {

struct RulesContext : CoreContext,
                      PresentationState,
                      AudioState,
                      PlayfieldState,
                      InputState,
                      ActorState,
                      RulesState {
    using CoreContext::CoreContext;
};

}  // namespace quillane
