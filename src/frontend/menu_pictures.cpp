// Menu pictures through the platform's bitmap decoder.
#include "frontend/menu_pictures.h"

#include "platform/image_io.h"

namespace quillane {

std::unique_ptr<platform::Surface> LoadMenuPicture(const std::string& file) {
    platform::Image image;
    if (!platform::LoadBmpFile(file, image)) return nullptr;
    auto surface = std::make_unique<platform::Surface>(image.width, image.height);
    // The surface was made with the image's own dimensions, so no scaling is needed.
    platform::CopyImageToSurface(image, *surface);
    return surface;
}

bool ReloadMenuPicture(platform::Surface& surface, const std::string& file) {
    platform::Image image;
    // Decoding into a separate image first means a failed load returns before any pixel of the
    // surface has changed.
    if (!platform::LoadBmpFile(file, image)) return false;
    platform::StretchImageToSurface(image, surface);
    return true;
}

}  // namespace quillane
