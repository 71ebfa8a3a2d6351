// What drawing works with: surfaces, image tables, fonts and effects over the ground.
#pragma once

#include "core/context.h"
#include "presentation/presentation_state.h"

namespace quillane {

struct PresentationContext : CoreContext, PresentationState {
    using CoreContext::CoreContext;
};

}  // namespace quillane
