// The program's icon: the train laying its track between claimed picture and open ground, on a rounded
// tile. Drawn as vectors at every size, so the small ones stay crisp: Data/icon.bmp (colour-keyed, the
// window's icon), icons/hicolor/NxN/apps/quillane.png with alpha for desktop menus, and icons/quillane.ico
// with the same sizes, which the Windows build compiles into the program.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "gfx/art.h"
#include "gfx/sheet.h"

namespace forge {

namespace {

constexpr Rgb kInk = Hex(0x0A0A14);
constexpr Rgb kSleeper = Hex(0x5A3A22);
constexpr Rgb kRail = Hex(0xE4ECF4);

// The icon in an s x s box.
void Icon(cairo_t* cr, double s) {
    const double m = s * 0.03, r = s * 0.2, track = s * 0.54;
    cairo_save(cr);
    RoundedRect(cr, m, m, s - 2 * m, s - 2 * m, r);
    cairo_clip_preserve(cr);
    // Claimed ground above the track shows a sunset picture, open ground below stays dark.
    LinearSource(cr, 0, 0, 0, track, {{0, Hex(0xFF9A4A)}, {0.55, Hex(0xE8507A)}, {1, Hex(0x7A3A8A)}});
    cairo_fill(cr);
    Circle(cr, s * 0.72, s * 0.2, s * 0.11);
    SetColour(cr, Hex(0xFFF0B0));
    cairo_fill(cr);
    cairo_rectangle(cr, 0, track, s, s - track);
    LinearSource(cr, 0, track, 0, s, {{0, Hex(0x24384A)}, {1, Hex(0x0E1826)}});
    cairo_fill(cr);
    // The track behind the train: sleepers and two rails.
    const double gauge = s * 0.07, end = s * 0.5;
    for (double x = m + s * 0.02; x < end; x += s * 0.09) {
        cairo_rectangle(cr, x, track - gauge * 1.6, s * 0.045, gauge * 3.2);
        SetColour(cr, kSleeper);
        cairo_fill(cr);
    }
    for (int side = -1; side <= 1; side += 2) {
        cairo_rectangle(cr, 0, track + side * gauge - s * 0.016, end, s * 0.032);
        SetColour(cr, kRail);
        cairo_fill(cr);
    }
    // The locomotive, facing right at the head of its track.
    const double scale = s * 0.66 / 22;
    cairo_save(cr);
    cairo_translate(cr, s * 0.63 - 11 * scale, track - 11 * scale);
    cairo_scale(cr, scale, scale);
    art::Locomotive(cr, 0);
    cairo_restore(cr);
    cairo_restore(cr);
    RoundedRect(cr, m, m, s - 2 * m, s - 2 * m, r);
    cairo_set_line_width(cr, std::max(1.0, s * 0.03));
    SetColour(cr, kInk);
    cairo_stroke(cr);
}

void Put16(std::string& out, uint32_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>((v >> 8) & 0xFF));
}

void Put32(std::string& out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// One icon image as Windows reads it below 256 pixels: a BITMAPINFOHEADER of twice the height, the
// colours bottom-up as straight (not premultiplied) BGRA, then the 1-bit mask, set where all is clear.
std::string Dib(const Canvas& canvas) {
    const int s = canvas.width();
    const int maskStride = (s + 31) / 32 * 4;
    std::string out;
    Put32(out, 40);
    Put32(out, s);
    Put32(out, 2 * s);
    Put16(out, 1);
    Put16(out, 32);
    Put32(out, 0);  // BI_RGB
    Put32(out, s * s * 4 + maskStride * s);
    for (int i = 0; i < 4; ++i) Put32(out, 0);
    for (int y = s - 1; y >= 0; --y)
        for (int x = 0; x < s; ++x) {
            const uint32_t p = canvas.Pixel(x, y), a = p >> 24;
            const Rgb c = Unpremultiplied(p);
            out.push_back(static_cast<char>(c.b));
            out.push_back(static_cast<char>(c.g));
            out.push_back(static_cast<char>(c.r));
            out.push_back(static_cast<char>(a));
        }
    for (int y = s - 1; y >= 0; --y) {
        std::string row(maskStride, '\0');
        for (int x = 0; x < s; ++x)
            if (canvas.Pixel(x, y) >> 24 == 0) row[x / 8] = static_cast<char>(row[x / 8] | 0x80 >> x % 8);
        out += row;
    }
    return out;
}

cairo_status_t AppendPng(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// The icon file: the directory, then each image; the 256-pixel one as PNG, as Windows expects it.
std::string Ico(const std::vector<std::string>& images, const std::vector<int>& sizes) {
    std::string out;
    Put16(out, 0);
    Put16(out, 1);
    Put16(out, static_cast<uint32_t>(images.size()));
    uint32_t offset = 6 + 16 * static_cast<uint32_t>(images.size());
    for (size_t i = 0; i < images.size(); ++i) {
        const uint32_t side = sizes[i] >= 256 ? 0 : sizes[i];
        out.push_back(static_cast<char>(side));
        out.push_back(static_cast<char>(side));
        Put16(out, 0);  // no palette, reserved
        Put16(out, 1);
        Put16(out, 32);
        Put32(out, static_cast<uint32_t>(images[i].size()));
        Put32(out, offset);
        offset += static_cast<uint32_t>(images[i].size());
    }
    for (const std::string& image : images) out += image;
    return out;
}

bool WriteFile(const std::filesystem::path& file, const std::string& bytes, std::string* error) {
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!stream) {
        if (error) *error = "cannot write " + file.string();
        return false;
    }
    return true;
}

}  // namespace

bool ForgeIcon(const std::filesystem::path& out, std::string* error) {
    {
        Canvas canvas(layout::kWindowIconSize, layout::kWindowIconSize);
        Icon(canvas.cr(), layout::kWindowIconSize);
        if (!WriteBmp(out / quillane::manifest::OnDisk(quillane::manifest::kIconFile),
                      Keyed(canvas, kMagenta), error))
            return false;
    }
    std::vector<std::string> images;
    const std::vector<int> sizes(layout::kIconSizes.begin(), layout::kIconSizes.end());
    for (int size : sizes) {
        Canvas canvas(size, size);
        Icon(canvas.cr(), size);
        canvas.Flush();
        std::string png;
        if (cairo_surface_write_to_png_stream(canvas.surface(), AppendPng, &png) != CAIRO_STATUS_SUCCESS) {
            if (error) *error = "cannot encode the icon at " + std::to_string(size) + " pixels";
            return false;
        }
        const std::string n = std::to_string(size);
        const std::filesystem::path dir = out / "icons" / "hicolor" / (n + "x" + n) / "apps";
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        if (!WriteFile(dir / "quillane.png", png, error)) return false;
        images.push_back(size >= 256 ? png : Dib(canvas));
    }
    return WriteFile(out / "icons" / "quillane.ico", Ico(images, sizes), error);
}

}  // namespace forge
