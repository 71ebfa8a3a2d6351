// Loading the four fonts from Data\Fonts\fonts.dat and their bitmaps, checked as they are read; their
// restore after a display loss and their release.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/startup_error.h"
#include "manifest/fonts.h"
#include "platform/file_read.h"
#include "platform/image_io.h"
#include "presentation/bitmaps.h"
#include "presentation/font.h"
#include "presentation/presentation_state.h"

namespace quillane {

namespace {

using manifest::kFontFolder;
using manifest::kFontsFile;
using manifest::kMinGlyphs;

using manifest::FontsFileReader;

// Puts the file, the font's number (from 0) and its bitmap name before the fault, so the checks
// below need only describe what is wrong.
[[noreturn]] void FontFault(int32_t font, const std::string& name, const std::string& fault) {
    ReportFault(std::string(kFontsFile) + " font " + std::to_string(font) + " (" + name + "): " + fault);
}

// Reads one font in file order: the name line, a line with the reserved number and the row count,
// then one line of rising boundary columns per glyph row. The bitmap is loaded before the rows
// because its height gives GlyphHeight and its width limits the boundaries.
void ReadFont(PresentationState& g, FontsFileReader& in, int32_t f, const FontBitmapLoader& load) {
    TFontData& font = g.Fonts[f];
    font.FileName = in.ReadLine();
    const std::string& name = font.FileName;
    // A NUL would cut the path short and other control bytes would garble the report: shown as '?'.
    std::string shown = name;
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 32 || c == 127) c = '?';
    if (shown != name) FontFault(f, shown, "the bitmap name holds control characters");
    int32_t rows = 0;
    if (!in.ReadInt(font.Reserved) || !in.ReadInt(rows))
        FontFault(f, name, "line " + std::to_string(in.Line()) + " lacks the two numbers after the name");
    in.ReadLn();
    // Keeps the division for GlyphHeight away from zero.
    if (rows < 1) FontFault(f, name, "row count " + std::to_string(rows) + ", at least 1 needed");

    int32_t width = 0, height = 0;
    font.surface = load(name, width, height);
    if (!font.surface) ReportError(-1, "DDLoadBitMapEX " + name);
    const platform::HResult keyed = DDSetColorKey(*font.surface, KeyColour(manifest::kCharactersKey));
    if (keyed != platform::DD_OK) ReportError(keyed, "DDSetColorKey " + name);
    // More rows than pixel lines would make GlyphHeight 0.
    if (rows > height)
        FontFault(
            f, name,
            std::to_string(rows) + " rows do not fit a bitmap " + std::to_string(height) + " pixels high");
    // Whole pixels only: 66 lines in 4 rows give glyphs 16 high, and the last 2 lines belong to no
    // row.
    font.GlyphHeight = height / rows;
    font.RowEnds.assign(rows, 0);

    // `e` is the next Bounds entry to fill and runs on across rows, `r` the row being read. Both
    // count from 1, so RowEnds is indexed with r - 1.
    int32_t e = 1, r = 1;
    for (;;) {
        if (in.Eoln()) {
            in.ReadLn();
            // The last entry of the row before, or 0 for the first row. If row 1 holds 0 10 22 and
            // row 2 holds 0 12, RowEnds becomes 3, 5; a row that adds no entry is a fault.
            const int32_t row_start = r == 1 ? 0 : font.RowEnds[r - 2];
            if (e - 1 == row_start) FontFault(f, name, "row " + std::to_string(r) + " has no boundaries");
            font.RowEnds[r - 1] = e - 1;
            // Stops right after the last row's line, leaving the reader where the next font may
            // begin.
            if (r == rows) break;
            ++r;
            continue;
        }
        int32_t c = 0;
        if (!in.ReadInt(c))
            FontFault(f, name,
                      "row " + std::to_string(r) + ": line " + std::to_string(in.Line()) +
                          " holds something that is not a number");
        // Checked before the store, since entry 59 is the last one Bounds has.
        if (e > kMaxFontBounds) FontFault(f, name, "more than 59 boundaries");
        // Columns must rise only within a row; the first boundary of a new row may start again at
        // 0.
        const bool first_of_row = e == 1 || font.Bounds[e - 1].Row != r;
        if (!first_of_row && c <= font.Bounds[e - 1].X)
            FontFault(f, name,
                      "boundaries of row " + std::to_string(r) + " do not rise at " + std::to_string(c));
        // A boundary equal to the width is allowed, as it is the right edge of the last glyph.
        if (c < 0 || c > width)
            FontFault(f, name,
                      "boundary " + std::to_string(c) + " of row " + std::to_string(r) +
                          " lies outside the bitmap, which is " + std::to_string(width) + " pixels wide");
        font.Bounds[e] = {c, r};
        ++e;
    }
    // A row of n glyphs has n + 1 boundaries, so one is taken off per row: 5 entries in 2 rows are
    // 3 glyphs.
    const int32_t glyphs = (e - 1) - rows;
    if (glyphs < kMinGlyphs)
        FontFault(f, name,
                  std::to_string(glyphs) + " glyphs, at least " + std::to_string(kMinGlyphs) + " needed");
}

}  // namespace

void LoadFonts(PresentationState& g) {
    std::vector<uint8_t> bytes;
    if (!platform::ReadFileBytes(DiskPath(kFontsFile), bytes, 1 << 20))
        ReportFault(std::string(kFontsFile) + ": cannot be read");
    // The folder is added here and FileName stays relative; RestoreFonts adds the same folder when
    // it reloads.
    ReadFontsDat(g, std::move(bytes), [](const std::string& name, int32_t& width, int32_t& height) {
        return LoadBitmapSurfaceEx(kFontFolder + name, 0, 0, width, height);
    });
}

void ReadFontsDat(PresentationState& g, std::vector<uint8_t> bytes, const FontBitmapLoader& load) {
    // Row lines end only at a carriage return, so a file saved with bare line feeds runs every row into
    // the next; it is named for what it is rather than for the first row that then goes wrong.
    const auto has = [&bytes](uint8_t c) { return std::find(bytes.begin(), bytes.end(), c) != bytes.end(); };
    if (has('\n') && !has('\r'))
        ReportFault(std::string(kFontsFile) + ": its lines end in a bare line feed, CR LF needed");
    // The bytes move into the reader, so `has` must not be called after this line.
    FontsFileReader in(std::move(bytes));
    int32_t f = 0;
    while (!in.Eof()) {
        while (in.AtEmptyLine()) in.ReadLn();
        // Asked again because blank lines at the end of the file would otherwise start another
        // font.
        if (in.Eof()) break;
        // Must come before ReadFont, which indexes g.Fonts with `f` unchecked.
        if (f == static_cast<int32_t>(g.Fonts.size()))
            ReportFault(std::string(kFontsFile) + ": line " + std::to_string(in.Line()) +
                        " begins a fifth font, 4 are read");
        ReadFont(g, in, f, load);
        ++f;
    }
    if (f < static_cast<int32_t>(g.Fonts.size()))
        ReportFault(std::string(kFontsFile) + ": " + std::to_string(f) + " fonts, 4 needed");
}

platform::HResult RestoreFonts(PresentationState& g) {
    for (TFontData& font : g.Fonts) {
        if (!font.surface || !font.surface->IsLost()) continue;
        // Restore gives the surface its memory back but not its picture, so the bitmap is loaded
        // again afterwards. On a failure the remaining fonts are left for a later call.
        const platform::HResult result = font.surface->Restore();
        if (result < 0) return result;
        ReloadBitmap(*font.surface, kFontFolder + font.FileName);
    }
    return platform::DD_OK;
}

void FreeFonts(PresentationState& g) {
    // Only the surfaces go. Bounds and RowEnds stay, so TextWidth still measures, while WriteText
    // draws nothing without a surface.
    for (TFontData& font : g.Fonts) font.surface.reset();
}

}  // namespace quillane
