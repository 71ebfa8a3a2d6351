// Level pictures from the program's embedded JPEG resources, and the field's ground texture.
#include "presentation/pictures.h"

#include <cstddef>
#include <cstdio>
#include <string>

#include "platform/image_io.h"
#include "presentation/presentation_state.h"

// Written by the forge into the build tree: the pictures' bytes, each followed by one 0 byte.
extern "C" {
// Pictures are found by name among the JPEG data linked into the program, decoded and stretched
// into FDDSPicture; the ground is tiled into FDDSField separately. LoadNextPicture advances the
// caller's counter and leaves the rest to ShowPicture, which asks g.FindPicture or, when that is
// null, FindPictureResource. The two arrays below run in parallel, with picture n at index n - 1.
extern const std::size_t quillane_picture_count;
extern const unsigned char* const quillane_pictures[];
extern const std::size_t quillane_picture_sizes[];
}

namespace quillane {

namespace {

// What the field shows in place of a picture that cannot be had.
constexpr uint16_t kPlainPicture = platform::Pack565(128, 128, 128);

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

PictureResource FindPictureResource(std::string_view name) {
    constexpr std::string_view kPrefix = "picture";
    // One or two characters must follow the prefix, so digits[0] exists and the number cannot
    // exceed 99. "PICTURE7" gives index 6; "Picture07" gives an empty result.
    if (name.size() <= kPrefix.size() || name.size() > kPrefix.size() + 2) return {};
    for (size_t i = 0; i < kPrefix.size(); ++i)
        if (Lower(name[i]) != kPrefix[i]) return {};
    const std::string_view digits = name.substr(kPrefix.size());
    if (digits[0] == '0') return {};  // resource names carry no leading zeros
    int32_t number = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return {};
        number = number * 10 + (c - '0');
    }
    if (number < 1 || static_cast<size_t>(number) > quillane_picture_count) return {};
    return {quillane_pictures[number - 1], quillane_picture_sizes[number - 1]};
}

bool ShowPicture(PresentationState& g, int32_t picture_number) {
    if (!g.FDDSPicture) return false;
    const std::string name = "Picture" + std::to_string(picture_number);
    const PictureResource resource = (g.FindPicture ? g.FindPicture : FindPictureResource)(name);
    platform::Image image;
    // This text is reported when the lookup finds nothing, since DecodeJpeg is then not called.
    std::string error = "no such resource";
    if (resource.data && platform::DecodeJpeg(resource.data, resource.size, image, &error)) {
        platform::StretchImageToSurface(image, *g.FDDSPicture);
        return true;
    }
    std::fprintf(stderr, "Quillane: picture %s cannot be shown (%s); the field shows a plain picture\n",
                 name.c_str(), error.c_str());
    g.FDDSPicture->Fill(nullptr, kPlainPicture);
    return false;
}

void LoadNextPicture(PresentationState& g, int32_t& picture_number) {
    // The counter runs 20, 21, then 22 % 22 = 0, which becomes 1. A game that starts from 0
    // therefore gets picture 1 first.
    picture_number = (picture_number + 1) % 22;
    if (picture_number == 0) picture_number = 1;
    ShowPicture(g, picture_number);
}

void BuildFieldBackground(PresentationState& g, int32_t t) {
    if (!g.FDDSField || !g.FDDSBackground) return;
    Surface& field = *g.FDDSField;
    const Surface& tiles = *g.FDDSBackground;
    // Tiles lie side by side, 80 pixels wide and numbered from 1: tile 3 starts at column 160.
    const int32_t left = 80 * (t - 1);
    auto copy = [&](int32_t x, int32_t y, int32_t w, int32_t h) {
        field.BltFast(x, y, tiles, platform::Rect{left, 0, left + w, h}, false);
    };
    // Eight by six whole tiles cover 640 x 480. The strips below and to the right, 32 high and 48
    // wide, and their shared corner fill up 688 x 512 with cut source rectangles.
    for (int32_t j = 0; j <= 5; ++j)
        for (int32_t i = 0; i <= 7; ++i) copy(80 * i, 80 * j, 80, 80);
    for (int32_t i = 0; i <= 7; ++i) copy(80 * i, 480, 80, 32);
    copy(640, 480, 48, 32);
    for (int32_t j = 0; j <= 5; ++j) copy(640, 80 * j, 48, 80);
}

}  // namespace quillane
