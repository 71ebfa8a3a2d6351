// Helpers for the contact sheets: magnified, checkered views of bitmaps, shelf layout with labels, and
// the mock-up screens composed from the written files the way the game composes them.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "gfx/bitmap_font.h"
#include "gfx/image.h"
#include "gfx/layout.h"
#include "gfx/lettering.h"

namespace forge::review {

// Nearest-neighbour magnification; pixels of the key colour become a grey checkerboard.
Image Magnify(const Image& src, int scale, std::optional<Rgb> key);
// The frames of a sprite sheet side by side with a gap between them, magnified.
Image Frames(const Image& src, int columns, int rows, int scale, std::optional<Rgb> key);
Image Downscale(const Image& src, int factor);
std::optional<Image> ReadJpeg(const std::filesystem::path& path);

// Rows of labelled images, written as one PNG.
class Sheet {
  public:
    Sheet(std::string title, int maxWidth) : title_(std::move(title)), maxWidth_(maxWidth) {}
    void Add(Image image, std::string label);
    void NewRow() { breakNext_ = true; }
    bool Write(const std::filesystem::path& file, const Typefaces& faces, std::string* error) const;

  private:
    struct Item {
        Image image;
        std::string label;
        bool breakBefore;
    };
    std::string title_;
    int maxWidth_;
    bool breakNext_ = false;
    std::vector<Item> items_;
};

bool WritePng(const std::filesystem::path& file, const Image& image, std::string* error);

// Everything a mock-up needs, loaded from a game folder.
struct GameArt {
    std::vector<Image> sheets;  // by layout::Sheet
    Image characters, frame, ground, intro, menu, help;
    std::vector<BitmapFont> fonts;
    bool Load(const std::filesystem::path& gameDir, std::string* error);
};

// The screens as the game would compose them, for judging the artwork together.
std::vector<std::pair<std::string, Image>> MockScreens(const GameArt& art, const Image& picture);

}  // namespace forge::review
