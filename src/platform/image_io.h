// Decoding of the game's bitmaps (BMP) and pictures (JPEG), their transfer onto 16-bit surfaces, and
// screenshots (PNG or BMP).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/surface.h"

namespace platform {

// 24-bit image, rows top-down, RGB byte order.
struct Image {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> rgb;
};

// Largest bitmap side accepted, so a hostile header cannot ask for gigabytes.
constexpr int32_t kMaxImageSide = 8192;

// Uncompressed 24- and 32-bit, and 1-, 4- and 8-bit palettised bitmaps, bottom-up or top-down.
bool DecodeBmp(const uint8_t* data, size_t size, Image& out, std::string* error = nullptr);
// A file larger than max_bytes is refused after reading no more than that, and so is a bitmap of more
// pixels than max_bytes holds at 24 bits a pixel.
bool LoadBmpFile(const std::string& path, size_t max_bytes, Image& out, std::string* error = nullptr);
bool DecodeJpeg(const uint8_t* data, size_t size, Image& out, std::string* error = nullptr);

// Copies the image 1:1 onto the surface's top-left corner (clipped).
void CopyImageToSurface(const Image& image, Surface& surface);
// Stretches the whole image over the whole surface, averaging the source pixels each target pixel
// covers (area filter) when shrinking and interpolating when enlarging.
void StretchImageToSurface(const Image& image, Surface& surface);

// The surface as 24-bit RGB (each 5- or 6-bit channel widened to 8 bits).
Image SurfaceToImage(const Surface& surface);
// A PNG of 8-bit samples from rows that each begin with their filter byte: RGB when palette is empty,
// else indices into palette (RGB triples). level is zlib's, 0..9.
bool EncodePng(int32_t width, int32_t height, const std::vector<uint8_t>& rows,
               const std::vector<uint8_t>& palette, int level, std::vector<uint8_t>& out);
bool WritePng(const std::string& path, const Image& image);
bool WriteBmp(const std::string& path, const Image& image);
// By the file's extension: .png or .bmp.
bool WriteScreenshot(const std::string& path, const Surface& surface);

}  // namespace platform
