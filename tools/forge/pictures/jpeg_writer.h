// Writes a Canvas as a baseline RGB JPEG.
#pragma once

#include <filesystem>
#include <string>

#include "canvas.h"

namespace forge::pictures {

// Returns false and fills error when the file cannot be written.
bool WriteJpeg(const Canvas& canvas, const std::filesystem::path& path, int quality, std::string& error);

}  // namespace forge::pictures
