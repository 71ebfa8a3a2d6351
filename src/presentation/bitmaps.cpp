// Bitmap files into system-memory surfaces, and colour keys matched in the surface's format.
#include "presentation/bitmaps.h"

#include <cstdio>
#include <new>

namespace quillane {

using platform::DD_OK;
using platform::HResult;
using platform::Image;
using platform::Surface;

namespace {

// Names go through DiskPath here, so callers pass them with backslashes, as the game writes them.
bool LoadBitmap(const std::string& name, Image& out) {
    return platform::LoadBmpFile(DiskPath(name), manifest::kMaxBitmapFileBytes, out);
}

// The loaded bitmap at the size asked for, or its own size for 0.
std::unique_ptr<Surface> SurfaceFor(const Image& bitmap, int32_t width, int32_t height) {
    // Each side falls back on its own: for a 100 x 50 bitmap, width 200 with height 0 gives a 200
    // x 50 surface, stretched across only.
    std::unique_ptr<Surface> surface =
        CreateSurface(width > 0 ? width : bitmap.width, height > 0 ? height : bitmap.height);
    if (surface) CopyBitmapToSurface(surface.get(), &bitmap);
    return surface;
}

}  // namespace

std::string DiskPath(const std::string& name) {
    std::string path = name;
    for (char& c : path)
        if (c == '\\') c = '/';
    return path;
}

std::unique_ptr<Surface> CreateSurface(int32_t width, int32_t height) {
    // A size of zero or less is refused before any allocation, so a null result does not always
    // mean that memory ran out.
    if (width <= 0 || height <= 0) return nullptr;
    // make_unique throws when memory runs out; turning that into null lets callers test the
    // pointer alone.
    try {
        return std::make_unique<Surface>(width, height);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

std::unique_ptr<Surface> LoadBitmapSurface(const std::string& name, int32_t width, int32_t height) {
    Image bitmap;
    if (!LoadBitmap(name, bitmap)) return nullptr;
    return SurfaceFor(bitmap, width, height);
}

std::unique_ptr<Surface> LoadBitmapSurfaceEx(const std::string& name, int32_t width, int32_t height,
                                             int32_t& bitmap_width, int32_t& bitmap_height) {
    Image bitmap;
    if (!LoadBitmap(name, bitmap)) return nullptr;
    // Both sizes are set before the surface is made, so they hold even if null is returned for
    // want of memory. When the file cannot be loaded they keep the caller's values.
    bitmap_width = bitmap.width;
    bitmap_height = bitmap.height;
    return SurfaceFor(bitmap, width, height);
}

HResult CopyBitmapToSurface(Surface* surface, const Image* bitmap) {
    if (!surface || !bitmap) return platform::E_FAIL;
    surface->Restore();
    if (bitmap->width == surface->Width() && bitmap->height == surface->Height())
        platform::CopyImageToSurface(*bitmap, *surface);
    else
        platform::StretchImageToSurface(*bitmap, *surface);
    return DD_OK;
}

HResult ReloadBitmap(Surface& surface, const std::string& name) {
    Image bitmap;
    if (!LoadBitmap(name, bitmap)) {
        std::fprintf(stderr, "handle is null: %s\n", name.c_str());
        return platform::E_FAIL;
    }
    const HResult result = CopyBitmapToSurface(&surface, &bitmap);
    if (result != DD_OK) std::fprintf(stderr, "ddcopybitmap failed: %s\n", name.c_str());
    return result;
}

uint32_t MatchSurfaceColor(Surface& surface, uint32_t rgb) {
    platform::LockedPixels pixels;
    if (surface.Lock(pixels) != DD_OK || pixels.width < 1 || pixels.height < 1)
        return platform::kInvalidColor;
    const uint16_t kept = pixels.At(0, 0);
    // For kInvalidColor nothing is written, so the value read back is the pixel already at (0, 0).
    // Otherwise the colour is reduced to 5-6-5: full red and blue, 0x00FF00FF, becomes 0xF81F.
    if (rgb != platform::kInvalidColor) pixels.At(0, 0) = platform::ColorRefTo565(rgb);
    const uint32_t value = pixels.At(0, 0);
    pixels.At(0, 0) = kept;
    surface.Unlock();
    return value;
}

HResult DDSetColorKey(Surface& surface, uint32_t rgb) {
    if (surface.IsLost()) return platform::DDERR_SURFACELOST;
    const uint32_t key = MatchSurfaceColor(surface, rgb);
    if (key == platform::kInvalidColor) return platform::DDERR_GENERIC;
    // The matched value came from a 16-bit pixel, so with kInvalidColor ruled out the cast drops
    // no bits.
    surface.SetColorKey(static_cast<uint16_t>(key));
    return DD_OK;
}

}  // namespace quillane
