// Images onto surfaces (1:1 and stretched) and surfaces out to screenshots.
#include <zlib.h>

#include <algorithm>
#include <cstdio>

#include "platform/file_write.h"
#include "platform/image_io.h"

namespace platform {

// Converts between 24-bit RGB images and 16-bit 565 surfaces, and packs images as PNG. Copying and
// stretching write straight into the surface's pixels, whose rows follow each other without
// padding. A screenshot goes the other way: SurfaceToImage widens the pixels, WritePng puts a
// filter byte before each row, EncodePng compresses the rows and wraps them in chunks, and the
// finished bytes replace the file in one step.
void CopyImageToSurface(const Image& image, Surface& surface) {
    const int32_t w = std::min(image.width, surface.Width());
    const int32_t h = std::min(image.height, surface.Height());
    uint16_t* pixels = surface.Pixels();
    for (int32_t y = 0; y < h; ++y) {
        // Steps by the full image width, not the clipped w, so a wider image still starts each row
        // at its own first pixel.
        const uint8_t* p = image.rgb.data() + static_cast<size_t>(y) * image.width * 3;
        uint16_t* d = pixels + static_cast<size_t>(y) * surface.Width();
        for (int32_t x = 0; x < w; ++x, p += 3) d[x] = Pack565(p[0], p[1], p[2]);
    }
}

void StretchImageToSurface(const Image& image, Surface& surface) {
    const int32_t sw = image.width, sh = image.height, dw = surface.Width(), dh = surface.Height();
    if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) return;
    uint16_t* pixels = surface.Pixels();
    // Each target pixel covers the source span [x*sw/dw, (x+1)*sw/dw); weights in 1/256 source pixels.
    for (int32_t y = 0; y < dh; ++y) {
        const double y0 = static_cast<double>(y) * sh / dh;
        const double y1 = std::max(static_cast<double>(y + 1) * sh / dh, y0 + 1.0);
        for (int32_t x = 0; x < dw; ++x) {
            const double x0 = static_cast<double>(x) * sw / dw;
            // The span is at least one source pixel wide, which is what blends neighbours when
            // enlarging. From 2 to 4 pixels, x = 1 covers [0.5, 1.5) and takes half of each source
            // pixel.
            const double x1 = std::max(static_cast<double>(x + 1) * sw / dw, x0 + 1.0);
            double sum[3] = {0, 0, 0}, total = 0;
            for (int32_t sy = static_cast<int32_t>(y0); sy < y1 && sy < sh; ++sy) {
                const double wy = std::min<double>(sy + 1, y1) - std::max<double>(sy, y0);
                if (wy <= 0) continue;
                for (int32_t sx = static_cast<int32_t>(x0); sx < x1 && sx < sw; ++sx) {
                    // The overlap of this source pixel with the span. From 3 to 2 pixels, x = 0
                    // covers [0, 1.5): pixel 0 weighs 1 and pixel 1 weighs 0.5.
                    const double wx = std::min<double>(sx + 1, x1) - std::max<double>(sx, x0);
                    if (wx <= 0) continue;
                    const uint8_t* p = image.rgb.data() + (static_cast<size_t>(sy) * sw + sx) * 3;
                    const double weight = wx * wy;
                    for (int c = 0; c < 3; ++c) sum[c] += p[c] * weight;
                    total += weight;
                }
            }
            if (total <= 0) continue;
            auto channel = [&](int c) {
                // Dividing by the weight actually gathered keeps the brightness right where the
                // span runs past the image's edge. The 0.5 rounds to nearest, and the minimum
                // stops 255.5 from exceeding the channel.
                return static_cast<uint32_t>(std::min(255.0, sum[c] / total + 0.5));
            };
            pixels[static_cast<size_t>(y) * dw + x] = Pack565(channel(0), channel(1), channel(2));
        }
    }
}

Image SurfaceToImage(const Surface& surface) {
    Image image;
    image.width = surface.Width();
    image.height = surface.Height();
    image.rgb.resize(static_cast<size_t>(image.width) * image.height * 3);
    uint8_t* d = image.rgb.data();
    for (int32_t y = 0; y < image.height; ++y)
        for (int32_t x = 0; x < image.width; ++x, d += 3) {
            const uint16_t v = surface.Pixel(x, y);
            const uint32_t r = (v >> 11) & 31, g = (v >> 5) & 63, b = v & 31;
            // The top bits are repeated in the low ones so that full intensity reaches 255: 31
            // gives 248 | 7, and 16 gives 128 | 4 = 132.
            d[0] = static_cast<uint8_t>((r << 3) | (r >> 2));
            d[1] = static_cast<uint8_t>((g << 2) | (g >> 4));
            d[2] = static_cast<uint8_t>((b << 3) | (b >> 2));
        }
    return image;
}

namespace {

// Appends one PNG chunk: length, four-letter type, body, checksum, with both numbers most
// significant byte first. The length counts the body alone, whereas the checksum also covers the
// type, hence start is taken after the length.
void PutChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& body) {
    const uint32_t n = static_cast<uint32_t>(body.size());
    for (int i = 3; i >= 0; --i) out.push_back(static_cast<uint8_t>(n >> (8 * i)));
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), body.begin(), body.end());
    const uint32_t crc =
        static_cast<uint32_t>(crc32(0, out.data() + start, static_cast<uInt>(out.size() - start)));
    for (int i = 3; i >= 0; --i) out.push_back(static_cast<uint8_t>(crc >> (8 * i)));
}

}  // namespace

bool EncodePng(int32_t width, int32_t height, const std::vector<uint8_t>& rows,
               const std::vector<uint8_t>& palette, int level, std::vector<uint8_t>& out) {
    // packed_size goes into compress2 as the buffer's capacity and comes back as the length used,
    // so the buffer is trimmed afterwards. If compression fails, out is left as it was.
    uLongf packed_size = compressBound(static_cast<uLong>(rows.size()));
    std::vector<uint8_t> packed(packed_size);
    if (compress2(packed.data(), &packed_size, rows.data(), static_cast<uLong>(rows.size()), level) != Z_OK)
        return false;
    packed.resize(packed_size);
    std::vector<uint8_t> header(13, 0);
    for (int i = 0; i < 4; ++i) {
        // Most significant byte first: a width of 800 is stored as 0, 0, 3, 32. The last three
        // header bytes stay 0: standard compression and filtering, no interlacing.
        header[3 - i] = static_cast<uint8_t>(width >> (8 * i));
        header[7 - i] = static_cast<uint8_t>(height >> (8 * i));
    }
    header[8] = 8;                        // bits per channel or per index
    header[9] = palette.empty() ? 2 : 3;  // RGB or palette
    // Assigning the signature drops whatever out held. The chunk order below matters, as a palette
    // must precede the image data.
    out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    PutChunk(out, "IHDR", header);
    if (!palette.empty()) PutChunk(out, "PLTE", palette);
    PutChunk(out, "IDAT", packed);
    PutChunk(out, "IEND", {});
    return true;
}

bool WritePng(const std::string& path, const Image& image) {
    std::vector<uint8_t> raw;
    raw.reserve(static_cast<size_t>(image.width * 3 + 1) * image.height);
    for (int32_t y = 0; y < image.height; ++y) {
        raw.push_back(0);  // no filter
        const uint8_t* row = image.rgb.data() + static_cast<size_t>(y) * image.width * 3;
        raw.insert(raw.end(), row, row + image.width * 3);
    }
    std::vector<uint8_t> out;
    // The file is touched only once the whole PNG exists in memory, so a failed encoding leaves an
    // existing file alone.
    if (!EncodePng(image.width, image.height, raw, {}, 6, out)) return false;
    return ReplaceFileAtomically(path,
                                 std::string_view(reinterpret_cast<const char*>(out.data()), out.size()));
}

bool WriteScreenshot(const std::string& path, const Surface& surface) {
    const Image image = SurfaceToImage(surface);
    // Just these two spellings select BMP; any other ending, or none, produces a PNG.
    const bool bmp = path.size() >= 4 && (path.compare(path.size() - 4, 4, ".bmp") == 0 ||
                                          path.compare(path.size() - 4, 4, ".BMP") == 0);
    return bmp ? WriteBmp(path, image) : WritePng(path, image);
}

}  // namespace platform
