// The field and its level tables over everything drawing has, with the sounds a capture plays.
#pragma once

#include "audio/audio_state.h"
#include "playfield/playfield_state.h"
#include "presentation/presentation_context.h"

namespace quillane {

struct PlayfieldContext : PresentationContext, AudioState, PlayfieldState {
    using PresentationContext::PresentationContext;
};

}  // namespace quillane
