// A running game's rules over the actors and the field.
#pragma once

#include "actors/actor_context.h"
#include "rules/rules_state.h"

namespace quillane {

struct RulesContext : ActorContext, RulesState {
    using ActorContext::ActorContext;
};

}  // namespace quillane
