// BMP decoding: every header field is checked before it is trusted.
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "platform/file_read.h"
#include "platform/file_write.h"
#include "platform/image_io.h"

namespace platform {

namespace {

// Decodes BMP bytes into tightly packed RGB rows, top row first, and writes such images back out
// as 24-bit BMPs. DecodeBmp and LoadBmpFile both end in Decode, which checks the header, the
// palette's extent and the pixels' extent in that order. It touches the output image only after
// the last check, so a refused bitmap leaves the caller's image as it was. WriteBmp shares none of
// that path: it builds the whole file in memory and hands it to ReplaceFileAtomically.
uint32_t U16(const uint8_t* p) {
    return p[0] | (p[1] << 8);
}
// The top byte is widened before its shift because it would otherwise promote to a signed int,
// which 0x80 << 24 does not fit.
uint32_t U32(const uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// Returns false every time, so a check can set the message and leave in one statement; error may
// be null.
bool Fail(std::string* error, const char* text) {
    if (error) *error = text;
    return false;
}

bool Decode(const uint8_t* data, size_t size, size_t max_rgb_bytes, Image& out, std::string* error) {
    // 54 bytes are the 14-byte file header plus the smallest accepted info header, 40 bytes, so
    // the fixed-offset reads below stay inside the data.
    if (size < 54 || data[0] != 'B' || data[1] != 'M') return Fail(error, "not a bitmap");
    const uint32_t pixel_offset = U32(data + 10);
    const uint32_t header_size = U32(data + 14);
    // Summed in 64 bits, since a header size near the 32-bit limit would wrap and pass.
    if (header_size < 40 || 14 + static_cast<uint64_t>(header_size) > size) return Fail(error, "bad header");
    const int32_t width = static_cast<int32_t>(U32(data + 18));
    const int32_t raw_height = static_cast<int32_t>(U32(data + 22));
    const uint32_t planes = U16(data + 26);
    const uint32_t bits = U16(data + 28);
    const uint32_t compression = U32(data + 30);
    uint32_t colors_used = U32(data + 46);
    if (planes != 1) return Fail(error, "bad plane count");
    if (compression != 0 && !(compression == 3 && bits == 32)) return Fail(error, "compressed bitmap");
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32)
        return Fail(error, "unsupported depth");
    // Negating INT32_MIN overflows, so it must go before the height is made positive.
    if (raw_height == INT32_MIN) return Fail(error, "bad size");
    const bool top_down = raw_height < 0;
    const int32_t height = top_down ? -raw_height : raw_height;
    if (width <= 0 || height <= 0 || width > kMaxImageSide || height > kMaxImageSide ||
        static_cast<uint64_t>(width) * height * 3 > max_rgb_bytes)
        return Fail(error, "bad size");
    std::vector<uint8_t> palette;  // BGRX entries
    if (bits <= 8) {
        const uint32_t max_colors = 1u << bits;
        // A count of 0 stands for a full palette, and larger counts are cut to what the depth can
        // index.
        if (colors_used == 0 || colors_used > max_colors) colors_used = max_colors;
        const uint64_t palette_at = 14 + static_cast<uint64_t>(header_size);
        if (palette_at + colors_used * 4ull > size) return Fail(error, "truncated palette");
        palette.assign(data + palette_at, data + palette_at + colors_used * 4);
    }
    // Rows are padded to 4 bytes: 3 pixels at 24 bits are 72 bits, (72 + 31) / 32 = 3 words, 12
    // bytes.
    const uint64_t stride = ((static_cast<uint64_t>(width) * bits + 31) / 32) * 4;
    // Testing the offset first keeps the subtraction from wrapping.
    if (pixel_offset > size || stride * height > size - pixel_offset) return Fail(error, "truncated pixels");
    out.width = width;
    out.height = height;
    out.rgb.assign(static_cast<size_t>(width) * height * 3, 0);
    for (int32_t y = 0; y < height; ++y) {
        const uint8_t* row = data + pixel_offset + stride * (top_down ? y : height - 1 - y);
        uint8_t* dst = out.rgb.data() + static_cast<size_t>(y) * width * 3;
        for (int32_t x = 0; x < width; ++x, dst += 3) {
            if (bits >= 24) {
                const uint8_t* p = row + static_cast<size_t>(x) * (bits / 8);
                dst[0] = p[2];
                dst[1] = p[1];
                dst[2] = p[0];
            } else {
                const uint32_t bit = static_cast<uint32_t>(x) * bits;
                // The leftmost pixel sits in the highest bits: at 4 bits, x = 2 gives bit 8, so
                // byte 1 shifted by 4; x = 3 shifts by 0.
                const uint32_t index = (row[bit / 8] >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
                // An index past a short palette leaves the pixel black, as assign filled it.
                if (index * 4 + 3 < palette.size()) {
                    dst[0] = palette[index * 4 + 2];
                    dst[1] = palette[index * 4 + 1];
                    dst[2] = palette[index * 4];
                }
            }
        }
    }
    return true;
}

}  // namespace

bool DecodeBmp(const uint8_t* data, size_t size, Image& out, std::string* error) {
    return Decode(data, size, SIZE_MAX, out, error);
}

bool LoadBmpFile(const std::string& path, size_t max_bytes, Image& out, std::string* error) {
    std::vector<uint8_t> bytes;
    switch (ReadFileCapped(path, max_bytes, bytes)) {
        case ReadResult::Ok:
            // A few palette bits a pixel could stand for far more than the file: the decoded image is
            // held to what the largest 24-bit file would give.
            return Decode(bytes.data(), bytes.size(), max_bytes, out, error);
        case ReadResult::Missing:
            return Fail(error, "the file is missing");
        case ReadResult::Failed:
            break;
    }
    return Fail(error, "unreadable, not a plain file or too large");
}

bool WriteBmp(const std::string& path, const Image& image) {
    // Rounds up to a multiple of 4: width 5 needs 15 bytes and gets 16.
    const uint32_t stride = (static_cast<uint32_t>(image.width) * 3 + 3) & ~3u;
    const uint32_t data_size = stride * image.height;
    uint8_t header[54] = {'B', 'M'};
    auto put32 = [&header](int at, uint32_t v) {
        for (int i = 0; i < 4; ++i) header[at + i] = static_cast<uint8_t>(v >> (8 * i));
    };
    put32(2, 54 + data_size);
    put32(10, 54);
    put32(14, 40);
    put32(18, image.width);
    // A positive height declares the rows bottom-up, so the loop below must run from the last row
    // to the first.
    put32(22, image.height);
    header[26] = 1;
    header[28] = 24;
    put32(34, data_size);
    std::string out(reinterpret_cast<const char*>(header), sizeof header);
    out.reserve(sizeof header + data_size);
    // Reused for each row; the padding bytes past the pixels are never written and stay zero.
    std::string row(stride, '\0');
    for (int32_t y = image.height - 1; y >= 0; --y) {
        const uint8_t* src = image.rgb.data() + static_cast<size_t>(y) * image.width * 3;
        for (int32_t x = 0; x < image.width; ++x) {
            row[x * 3] = static_cast<char>(src[x * 3 + 2]);
            row[x * 3 + 1] = static_cast<char>(src[x * 3 + 1]);
            row[x * 3 + 2] = static_cast<char>(src[x * 3]);
        }
        out += row;
    }
    return ReplaceFileAtomically(path, out);
}

}  // namespace platform
