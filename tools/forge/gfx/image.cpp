// RGB images and 24-bit BMP reading and writing.
#include "gfx/image.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace forge {

// Holds pixels as one top-down array of three bytes each and moves them to and from 24-bit BMP
// files. At and Set share one index formula, and Paste, Crop and both BMP functions go through
// them. WriteBmp builds the whole file in memory with the little-endian Put helpers before it
// opens the target; ReadBmp loads a whole file, checks the header with the Get helpers and turns
// the rows top-down again.
Image::Image(int w, int h, Rgb fill) : width(w), height(h), rgb(static_cast<size_t>(w) * h * 3) {
    for (size_t i = 0; i < rgb.size(); i += 3) {
        rgb[i] = fill.r;
        rgb[i + 1] = fill.g;
        rgb[i + 2] = fill.b;
    }
}

// The caller keeps x and y inside the image; neither At nor Set checks them, and x equal to width
// would land on the next row's first pixel.
Rgb Image::At(int x, int y) const {
    const uint8_t* p = &rgb[(static_cast<size_t>(y) * width + x) * 3];
    return {p[0], p[1], p[2]};
}

void Image::Set(int x, int y, Rgb c) {
    uint8_t* p = &rgb[(static_cast<size_t>(y) * width + x) * 3];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
}

void Image::Paste(const Image& src, int x, int y) {
    for (int sy = 0; sy < src.height; ++sy) {
        int dy = y + sy;
        // Clipping happens here and below because Set would write outside the array; a negative x
        // or y simply skips the source's first pixels.
        if (dy < 0 || dy >= height) continue;
        for (int sx = 0; sx < src.width; ++sx) {
            int dx = x + sx;
            if (dx >= 0 && dx < width) Set(dx, dy, src.At(sx, sy));
        }
    }
}

// Unlike Paste this does not clip: the rectangle must lie wholly inside the image.
Image Image::Crop(int x, int y, int w, int h) const {
    Image out(w, h, Rgb{});
    for (int yy = 0; yy < h; ++yy)
        for (int xx = 0; xx < w; ++xx) out.Set(xx, yy, At(x + xx, y + yy));
    return out;
}

namespace {

void Put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(v & 0xFF);
    out.push_back((v >> 8) & 0xFF);
}

// Low half first, so 0x01020304 is stored as 04 03 02 01 on every host.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

uint32_t Get16(const std::vector<uint8_t>& in, size_t at) {
    return in[at] | (in[at + 1] << 8);
}
uint32_t Get32(const std::vector<uint8_t>& in, size_t at) {
    return Get16(in, at) | (Get16(in, at + 2) << 16);
}

}  // namespace

bool WriteBmp(const std::filesystem::path& path, const Image& image, std::string* error) {
    // BMP rows are padded to a multiple of four bytes: a width of 5 gives 15 bytes, rounded up to
    // 16.
    const uint32_t stride = (static_cast<uint32_t>(image.width) * 3 + 3) & ~3u;
    const uint32_t pixels = stride * image.height;
    std::vector<uint8_t> out;
    out.reserve(54 + pixels);
    out.push_back('B');
    out.push_back('M');
    Put32(out, 54 + pixels);
    Put32(out, 0);
    // The pixels start after the 14-byte file header and the 40-byte info header.
    Put32(out, 54);
    Put32(out, 40);
    Put32(out, image.width);
    Put32(out, image.height);  // positive: bottom-up
    Put16(out, 1);
    Put16(out, 24);
    Put32(out, 0);  // BI_RGB
    Put32(out, pixels);
    Put32(out, 2835);  // 72 dpi
    Put32(out, 2835);
    Put32(out, 0);
    Put32(out, 0);
    for (int y = image.height - 1; y >= 0; --y) {
        for (int x = 0; x < image.width; ++x) {
            Rgb c = image.At(x, y);
            out.push_back(c.b);
            out.push_back(c.g);
            out.push_back(c.r);
        }
        for (uint32_t pad = image.width * 3; pad < stride; ++pad) out.push_back(0);
    }
    // The result in ec is not looked at: if the folder is still missing, the stream fails to open
    // and the test below reports it.
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    if (!file) {
        if (error) *error = "cannot write " + path.string();
        return false;
    }
    return true;
}

std::optional<BmpFile> ReadBmp(const std::filesystem::path& path, std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<BmpFile> {
        if (error) *error = path.string() + ": " + why;
        return std::nullopt;
    };
    std::ifstream file(path, std::ios::binary);
    if (!file) return fail("cannot open");
    std::vector<uint8_t> in((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (in.size() < 54 || in[0] != 'B' || in[1] != 'M') return fail("not a BMP file");
    // Longer headers pass too, since they begin with the same 40 bytes.
    if (Get32(in, 14) < 40) return fail("no BITMAPINFOHEADER");
    const uint32_t offset = Get32(in, 10);
    const int width = static_cast<int32_t>(Get32(in, 18));
    const int rawHeight = static_cast<int32_t>(Get32(in, 22));
    BmpFile result;
    result.bitsPerPixel = static_cast<int>(Get16(in, 28));
    if (result.bitsPerPixel != 24 || Get32(in, 30) != 0) return fail("not an uncompressed 24-bit BMP");
    const bool bottomUp = rawHeight > 0;
    const int height = bottomUp ? rawHeight : -rawHeight;
    if (width <= 0 || height <= 0) return fail("empty bitmap");
    const size_t stride = (static_cast<size_t>(width) * 3 + 3) & ~size_t{3};
    // This bound lets the loop below read rows without further checks.
    if (offset + stride * height > in.size()) return fail("truncated pixel data");
    result.image = Image(width, height, Rgb{});
    for (int row = 0; row < height; ++row) {
        const uint8_t* p = &in[offset + stride * row];
        // In a bottom-up file of height 3, row 0 goes to y 2.
        const int y = bottomUp ? height - 1 - row : row;
        for (int x = 0; x < width; ++x) result.image.Set(x, y, {p[x * 3 + 2], p[x * 3 + 1], p[x * 3]});
    }
    return result;
}

}  // namespace forge
