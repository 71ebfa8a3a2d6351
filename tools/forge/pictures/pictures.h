// The level-picture family of the forge: paints one picture or writes one JPEG by its number.
#pragma once

#include <filesystem>
#include <string>

#include "pictures/canvas.h"

namespace forge::pictures {

// number is 1 .. kPictureCount; the result is finished and clipped to 0..1.
Canvas PaintPicture(int number);
// Writes dir/Picture<number>.jpg; false with error filled when it cannot.
bool WritePicture(int number, const std::filesystem::path& dir, std::string& error);

}  // namespace forge::pictures
