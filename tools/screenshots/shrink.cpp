// Shrinks a screenshot by a whole factor (averaging each square of pixels) and writes it as a small PNG:
// 256 colours chosen by median cut, deflated at the highest level. For the README's pictures.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "manifest/sprites.h"
#include "platform/image_io.h"

namespace {

// Reduces a BMP to a small palette PNG. Main checks the factor and loads the picture, Shrink
// averages each square of pixels, and WriteSmallPng picks the palette, maps each pixel to its
// nearest entry, then encodes and saves. Pixels are three bytes each, row by row without padding,
// and the index arithmetic throughout relies on that. Columns and rows left over after dividing by
// the factor are dropped from the right and bottom.
platform::Image Shrink(const platform::Image& in, int factor) {
    platform::Image out;
    out.width = in.width / factor;
    out.height = in.height / factor;
    out.rgb.resize(static_cast<size_t>(out.width) * out.height * 3);
    const int area = factor * factor;
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            for (int c = 0; c < 3; ++c) {
                int sum = 0;
                for (int dy = 0; dy < factor; ++dy)
                    for (int dx = 0; dx < factor; ++dx)
                        sum +=
                            in.rgb[(static_cast<size_t>(y * factor + dy) * in.width + x * factor + dx) * 3 +
                                   c];
                // Adding half the area rounds to nearest: with factor 2, a sum of 10 gives (10 +
                // 2) / 4 = 3, not 2.
                out.rgb[(static_cast<size_t>(y) * out.width + x) * 3 + c] =
                    static_cast<uint8_t>((sum + area / 2) / area);
            }
    return out;
}

using Colour = std::array<int, 3>;

// A group of colours that will share one palette entry. Spread tells how far apart they lie in a
// channel, and Mean weights each colour by its pixels: three pixels of 10 and one of 20 give (50 +
// 2) / 4 = 13. Mean divides by the pixel count, so it needs at least one colour.
struct Box {
    std::vector<std::pair<Colour, int>> colours;  // distinct colours and how many pixels have each
    int Spread(int c) const {
        int lo = 255, hi = 0;
        for (const auto& [col, n] : colours) lo = std::min(lo, col[c]), hi = std::max(hi, col[c]);
        return hi - lo;
    }
    Colour Mean() const {
        long sum[3] = {0, 0, 0}, all = 0;
        for (const auto& [col, n] : colours) {
            for (int c = 0; c < 3; ++c) sum[c] += static_cast<long>(col[c]) * n;
            all += n;
        }
        return {static_cast<int>((sum[0] + all / 2) / all), static_cast<int>((sum[1] + all / 2) / all),
                static_cast<int>((sum[2] + all / 2) / all)};
    }
};

// Median cut: the box with the widest channel is split at its pixels' median until there are 256.
std::vector<Colour> Palette(const platform::Image& image) {
    std::vector<std::pair<Colour, int>> counted;
    {
        std::vector<uint32_t> packed(image.rgb.size() / 3);
        for (size_t i = 0; i < packed.size(); ++i)
            packed[i] = (image.rgb[3 * i] << 16) | (image.rgb[3 * i + 1] << 8) | image.rgb[3 * i + 2];
        // Sorting brings equal colours together, so each run below becomes one entry with its
        // length as the pixel count.
        std::sort(packed.begin(), packed.end());
        for (size_t i = 0; i < packed.size();) {
            size_t j = i;
            while (j < packed.size() && packed[j] == packed[i]) ++j;
            counted.push_back({{static_cast<int>(packed[i] >> 16), static_cast<int>((packed[i] >> 8) & 255),
                                static_cast<int>(packed[i] & 255)},
                               static_cast<int>(j - i)});
            i = j;
        }
    }
    std::vector<Box> boxes = {Box{counted}};
    while (boxes.size() < 256) {
        // Starting at 0 with a strict comparison means a tie keeps the earlier box and channel.
        int best = -1, best_spread = 0, channel = 0;
        for (size_t b = 0; b < boxes.size(); ++b)
            for (int c = 0; c < 3; ++c)
                if (boxes[b].colours.size() > 1 && boxes[b].Spread(c) > best_spread)
                    best = static_cast<int>(b), best_spread = boxes[b].Spread(c), channel = c;
        // Every box is down to a single colour, so a picture with at most 256 colours keeps them
        // exactly.
        if (best < 0) break;
        auto& cols = boxes[best].colours;
        std::sort(cols.begin(), cols.end(),
                  [&](const auto& a, const auto& b) { return a.first[channel] < b.first[channel]; });
        long total = 0;
        for (const auto& e : cols) total += e.second;
        // The lower box keeps the first `keep` colours: at least one, and at least one is left over.
        size_t keep = 1;
        // Pixel counts 1, 1, 1, 5 keep three colours, as 3 of 8 is still under half but one must
        // be left; 5, 1, 1, 1 keep just the first.
        long lower = cols[0].second;
        while (keep + 1 < cols.size() && lower * 2 < total) lower += cols[keep++].second;
        Box upper;
        // The upper part is copied out before the resize discards it.
        upper.colours.assign(cols.begin() + static_cast<long>(keep), cols.end());
        cols.resize(keep);
        // The push may move the boxes in memory, so cols must not be used after it.
        boxes.push_back(std::move(upper));
    }
    std::vector<Colour> palette;
    palette.reserve(boxes.size());
    for (const Box& b : boxes) palette.push_back(b.Mean());
    return palette;
}

// Smallest squared distance wins, the first entry on a tie. The index fits a byte because Palette
// stops at 256 boxes.
uint8_t Nearest(const std::vector<Colour>& palette, const uint8_t* rgb) {
    int best = 0, best_d = 1 << 30;
    for (size_t i = 0; i < palette.size(); ++i) {
        int d = 0;
        for (int c = 0; c < 3; ++c) d += (palette[i][c] - rgb[c]) * (palette[i][c] - rgb[c]);
        if (d < best_d) best = static_cast<int>(i), best_d = d;
    }
    return static_cast<uint8_t>(best);
}

bool WriteSmallPng(const std::string& path, const platform::Image& image) {
    const std::vector<Colour> palette = Palette(image);
    // One byte for the filter type and then one palette index per pixel for each row, so height *
    // (width + 1) bytes in all.
    std::vector<uint8_t> raw;
    for (int y = 0; y < image.height; ++y) {
        raw.push_back(0);  // no filter: the usual choice for palette images
        for (int x = 0; x < image.width; ++x)
            raw.push_back(
                Nearest(palette, image.rgb.data() + (static_cast<size_t>(y) * image.width + x) * 3));
    }
    std::vector<uint8_t> plte;
    for (const Colour& c : palette)
        plte.insert(plte.end(),
                    {static_cast<uint8_t>(c[0]), static_cast<uint8_t>(c[1]), static_cast<uint8_t>(c[2])});
    std::vector<uint8_t> out;
    // Encoding comes before the file is opened, so a failure here leaves an existing picture
    // untouched.
    if (!platform::EncodePng(image.width, image.height, raw, plte, 9, out)) return false;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    // The close comes first in the test so that it happens even after a short write; it can also
    // report buffered data that failed to reach the disk.
    return std::fclose(f) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: shrink_screenshot IN.bmp FACTOR OUT.png\n");
        return 2;
    }
    const int factor = std::atoi(argv[2]);
    platform::Image image;
    std::string error;
    // Text that is not a number comes out of atoi as 0 and is refused here. A bad factor skips the
    // load, which leaves the error empty and selects the "bad factor" message.
    if (factor < 1 || factor > 8 ||
        !platform::LoadBmpFile(argv[1], quillane::manifest::kMaxBitmapFileBytes, image, &error)) {
        std::fprintf(stderr, "shrink_screenshot: %s: %s\n", argv[1],
                     error.empty() ? "bad factor" : error.c_str());
        return 1;
    }
    if (!WriteSmallPng(argv[3], Shrink(image, factor))) {
        std::fprintf(stderr, "shrink_screenshot: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
