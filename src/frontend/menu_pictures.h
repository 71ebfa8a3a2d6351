// Full-screen pictures of the menu screens, loaded from their bitmap files.
#pragma once

#include <memory>
#include <string>

#include "platform/surface.h"

namespace quillane {

// A surface of the bitmap's own size, or null when the file cannot be loaded.
std::unique_ptr<platform::Surface> LoadMenuPicture(const std::string& file);
// Loads the file again over the surface; false (the surface kept as it was) on failure.
bool ReloadMenuPicture(platform::Surface& surface, const std::string& file);

}  // namespace quillane
