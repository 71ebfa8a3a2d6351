// Artwork into surfaces: bitmap files loaded into surfaces of their own size, reloaded after a restore,
// and the colour keys matched to what a colour becomes in the surface's pixel format.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "manifest/sprites.h"
#include "platform/image_io.h"
#include "platform/surface.h"

namespace quillane {

// Names are written as the game knows them, with backslashes ("Data\Game\bg.bmp"); on disk they are
// looked up relative to the current folder with '/' instead.
std::string DiskPath(const std::string& name);

// A new surface, or none when its memory cannot be had.
std::unique_ptr<platform::Surface> CreateSurface(int32_t width, int32_t height);

// The bitmap `name` in a new surface of the bitmap's size (width and height 0), or of width x height
// with the bitmap stretched over it. None when the file cannot be loaded.
std::unique_ptr<platform::Surface> LoadBitmapSurface(const std::string& name, int32_t width, int32_t height);
// As LoadBitmapSurface; also hands back the bitmap's own size whenever the bitmap could be read.
std::unique_ptr<platform::Surface> LoadBitmapSurfaceEx(const std::string& name, int32_t width, int32_t height,
                                                       int32_t& bitmap_width, int32_t& bitmap_height);

// Restores the surface and stretches the whole bitmap over the whole surface.
platform::HResult CopyBitmapToSurface(platform::Surface* surface, const platform::Image* bitmap);
// Loads `name` again over the whole existing surface (after a restore).
platform::HResult ReloadBitmap(platform::Surface& surface, const std::string& name);

// The raw pixel value `rgb` (0x00BBGGRR) takes in the surface, found by writing it at (0, 0) and reading
// it back; the pixel there is put back afterwards. kInvalidColor when the surface cannot be locked.
uint32_t MatchSurfaceColor(platform::Surface& surface, uint32_t rgb);
// Gives the surface the source colour key `rgb`.
platform::HResult DDSetColorKey(platform::Surface& surface, uint32_t rgb);
// A transparent colour of the artwork as DDSetColorKey takes it.
constexpr uint32_t KeyColour(manifest::Rgb8 c) {
    return platform::RGB(c.r, c.g, c.b);
}

}  // namespace quillane
