// The level pictures linked into the program, their loading into FDDSPicture, and the ground texture
// of the playfield.
#pragma once

#include <cstdint>
#include <string_view>

#include "presentation/picture_resource.h"

namespace quillane {

struct PresentationState;

// The embedded picture "Picture1" .. "Picture21" (any case); empty for any other name.
PictureResource FindPictureResource(std::string_view name);

// Called by each level start: the next picture in the order 1, 2, ..., 21, 1, ... of a game, stretched
// over the whole 688 x 512 FDDSPicture.
void LoadNextPicture(PresentationState& g, int32_t& picture_number);
// FDDSPicture := picture picture_number again (after a restore). A picture that is missing or does not
// decode leaves a plain grey picture and says so on standard error; false then.
bool ShowPicture(PresentationState& g, int32_t picture_number);

// Called by each level start after LoadNextPicture: FDDSField := ground tile `tile` (from 1) of
// FDDSBackground, repeated from the top-left corner and cut at the right and bottom edges.
void BuildFieldBackground(PresentationState& g, int32_t tile);

}  // namespace quillane
