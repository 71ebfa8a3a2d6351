// RGB images and the 24-bit BMP files the game loads its artwork from.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace forge {

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

inline constexpr Rgb kMagenta{255, 0, 255};
inline constexpr Rgb kWhite{255, 255, 255};

// Top-down, tightly packed RGB.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;

    Image() = default;
    Image(int w, int h, Rgb fill);
    Rgb At(int x, int y) const;
    void Set(int x, int y, Rgb c);
    // Copies src with its top-left corner at (x, y); parts outside this image are dropped.
    void Paste(const Image& src, int x, int y);
    Image Crop(int x, int y, int w, int h) const;
};

// 24 bits per pixel, bottom-up rows, BITMAPINFOHEADER, no compression. Creates missing folders.
bool WriteBmp(const std::filesystem::path& path, const Image& image, std::string* error);

// Reads what WriteBmp writes (and top-down 24-bit files); also reports the header's bit count.
struct BmpFile {
    Image image;
    int bitsPerPixel = 0;
};
std::optional<BmpFile> ReadBmp(const std::filesystem::path& path, std::string* error);

}  // namespace forge
