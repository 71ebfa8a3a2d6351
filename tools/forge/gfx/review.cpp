// Contact-sheet helpers: magnified checkered views, shelf layout with labels, PNG and JPEG access.
#include "gfx/review.h"

#include <jpeglib.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>

#include "gfx/canvas.h"

namespace forge::review {

namespace {

// Squares are 6 output pixels wide and ignore the magnification, so they look the same size in
// every view. (0,0) gives an even sum and the dark grey, (6,0) gives 1 and the light one, (6,6)
// gives 2 and dark again.
Rgb Checker(int x, int y) {
    return ((x / 6 + y / 6) % 2) ? Hex(0x9A9A9A) : Hex(0x6E6E6E);
}

constexpr Rgb kSheetBackground = Hex(0x262A33);
constexpr Rgb kGap = Hex(0x3C4250);

}  // namespace

Image Magnify(const Image& src, int scale, std::optional<Rgb> key) {
    Image out(src.width * scale, src.height * scale, Rgb{});
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            // Integer division spreads one source pixel over a scale by scale block: at scale 3,
            // output columns 3 to 5 all read source column 1.
            const Rgb p = src.At(x / scale, y / scale);
            out.Set(x, y, key && p == *key ? Checker(x, y) : p);
        }
    return out;
}

Image Frames(const Image& src, int columns, int rows, int scale, std::optional<Rgb> key) {
    // A remainder is dropped, so pixels right of or below the last whole frame are not shown.
    const int fw = src.width / columns, fh = src.height / rows, gap = 3;
    // Every cell carries a trailing gap and the last one is taken off again: 4 columns of 22
    // pixels at scale 3 give 4 * (66 + 3) - 3 = 273. The fill colour stays visible just between
    // the frames.
    Image out(columns * (fw * scale + gap) - gap, rows * (fh * scale + gap) - gap, kGap);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            out.Paste(Magnify(src.Crop(c * fw, r * fh, fw, fh), scale, key), c * (fw * scale + gap),
                      r * (fh * scale + gap));
    return out;
}

Image Downscale(const Image& src, int factor) {
    // Leftover columns and rows that do not fill a whole block are cut off, which keeps the reads
    // below inside the source.
    Image out(src.width / factor, src.height / factor, Rgb{});
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            int r = 0, g = 0, b = 0;
            for (int yy = 0; yy < factor; ++yy)
                for (int xx = 0; xx < factor; ++xx) {
                    const Rgb p = src.At(x * factor + xx, y * factor + yy);
                    r += p.r;
                    g += p.g;
                    b += p.b;
                }
            // Each channel is the truncated mean of its block: with factor 2, values 10, 20, 30
            // and 41 sum to 101 and give 25.
            const int n = factor * factor;
            out.Set(x, y,
                    {static_cast<uint8_t>(r / n), static_cast<uint8_t>(g / n), static_cast<uint8_t>(b / n)});
        }
    return out;
}

namespace {

struct JpegError {
    // Must stay the first member: libjpeg hands back a pointer to this base, and OnJpegError casts
    // it to the whole struct to reach the jump buffer.
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

void OnJpegError(j_common_ptr info) {
    // libjpeg's error_exit must not return to its caller, and the default one ends the process.
    // The jump lands in ReadJpeg's setjmp with value 1.
    std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1);
}

}  // namespace

std::optional<Image> ReadJpeg(const std::filesystem::path& path) {
    FILE* file = std::fopen(path.string().c_str(), "rb");
    if (!file) return std::nullopt;
    jpeg_decompress_struct info;
    JpegError err;
    info.err = jpeg_std_error(&err.base);
    // Set after jpeg_std_error, which fills in all the default handlers and would overwrite this
    // one.
    err.base.error_exit = OnJpegError;
    Image* image = new Image();  // outlives a longjmp without skipping a destructor
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&info);
        std::fclose(file);
        delete image;
        return std::nullopt;
    }
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file);
    jpeg_read_header(&info, TRUE);
    // The header read chooses a default output space, so the override belongs between it and the
    // start of decompression. RGB output matches the three bytes per pixel used below.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    *image = Image(static_cast<int>(info.output_width), static_cast<int>(info.output_height), Rgb{});
    while (info.output_scanline < info.output_height) {
        // libjpeg decodes straight into the image's own buffer. The read advances output_scanline,
        // which both picks the next row and ends the loop.
        JSAMPROW row = &image->rgb[static_cast<size_t>(info.output_scanline) * image->width * 3];
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    std::fclose(file);
    Image result = std::move(*image);
    delete image;
    return result;
}

void Sheet::Add(Image image, std::string label) {
    items_.push_back({std::move(image), std::move(label), breakNext_});
    // A requested break applies to one image only, and several NewRow calls before an Add count as
    // one.
    breakNext_ = false;
}

bool WritePng(const std::filesystem::path& file, const Image& image, std::string* error) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, image.width, image.height);
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    // Cairo may pad its rows, so rows are addressed by stride rather than by width * 4.
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const Rgb p = image.At(x, y);
            *reinterpret_cast<uint32_t*>(data + y * stride + x * 4) = (p.r << 16) | (p.g << 8) | p.b;
        }
    // Tells cairo that the pixels were changed behind its back; the flush above is the matching
    // step before direct access.
    cairo_surface_mark_dirty(s);
    const bool ok = cairo_surface_write_to_png(s, file.string().c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    if (!ok && error) *error = "cannot write " + file.string();
    return ok;
}

bool Sheet::Write(const std::filesystem::path& file, const Typefaces& faces, std::string* error) const {
    constexpr int kMargin = 14, kLabel = 18, kTitle = 34;
    struct Placed {
        int x, y;
    };
    Lettering title;
    title.face = faces.sansBold.get();
    title.size = 18;
    title.top = title.bottom = Hex(0xF0F0F0);
    Lettering small = title;
    small.face = faces.sans.get();
    small.size = 12;
    small.top = small.bottom = Hex(0xC8D0E0);
    std::vector<Placed> at;
    int x = kMargin, y = kTitle, rowHeight = 0, width = 0;
    for (const Item& item : items_) {
        const int w = std::max(item.image.width, static_cast<int>(TextAdvance(small, item.label)) + 4);
        // The x > kMargin test lets an image wider than the sheet stand alone instead of wrapping
        // forever downward. With maxWidth_ 300 and cells of 130, the first two start at 14 and
        // 158, and the third would end at 432, so it opens a new row.
        if (item.breakBefore || (x > kMargin && x + w > maxWidth_)) {
            x = kMargin;
            y += rowHeight + kMargin;
            rowHeight = 0;
        }
        at.push_back({x, y});
        x += w + kMargin;
        width = std::max(width, x);
        rowHeight = std::max(rowHeight, item.image.height + kLabel);
    }
    // The page can be sized only once every position is known, hence the separate placement pass.
    // A sheet without images still becomes 400 by 48.
    Image page(std::max(width, 400), y + rowHeight + kMargin, kSheetBackground);
    for (size_t i = 0; i < items_.size(); ++i) page.Paste(items_[i].image, at[i].x, at[i].y + kLabel);

    Canvas labels(page.width, page.height);
    DrawText(labels.cr(), title, kMargin, 24, title_);
    for (size_t i = 0; i < items_.size(); ++i)
        DrawText(labels.cr(), small, at[i].x, at[i].y + 13, items_[i].label);
    // Lay the anti-aliased labels over the page.
    labels.Flush();
    for (int yy = 0; yy < page.height; ++yy)
        for (int xx = 0; xx < page.width; ++xx) {
            const uint32_t p = labels.Pixel(xx, yy);
            const uint32_t a = p >> 24;
            if (!a) continue;
            const Rgb under = page.At(xx, yy);
            // The label colour is already multiplied by its alpha, so only the background is
            // scaled. For alpha 128, label 100 and background 50: 100 + (50 * 127 + 127) / 255 =
            // 125.
            auto over = [a](uint32_t premul, uint8_t bg) {
                return static_cast<uint8_t>(premul + (bg * (255 - a) + 127) / 255);
            };
            page.Set(
                xx, yy,
                {over((p >> 16) & 0xFF, under.r), over((p >> 8) & 0xFF, under.g), over(p & 0xFF, under.b)});
        }
    return WritePng(file, page, error);
}

}  // namespace forge::review
