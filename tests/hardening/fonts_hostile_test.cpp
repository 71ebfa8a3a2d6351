// Hostile fonts.dat and font bitmaps: start-up either loads four usable fonts or ends with one line
// naming the file, the font and the fault; it never hangs or reads past a buffer.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "../presentation/fixture.h"
#include "presentation/bitmaps.h"
#include "presentation/font.h"
#include "shell/startup.h"

namespace quillane::test {
namespace {

namespace fs = std::filesystem;

// Runs LoadFonts on damaged font files and checks that it either loads or aborts start-up with the
// exact line expected in Debug.txt. The test writes a good set of fonts, removes fonts.dat and
// lets the case's arrange function put its own version there, so a case differs from a working set
// by its one fault. Replaced makes most of the small text changes, and Quoted puts the file name
// in front of the expected fault.
const char* const kFontsDat = "Data\\Fonts\\fonts.dat";

// fonts.dat of the fixture's four fonts with its first occurrence of `from` replaced by `to`.
std::string Replaced(const std::string& from, const std::string& to) {
    // Text without `from` comes back unchanged, so the strings searched for in the cases must be
    // kept in step with what FontsDat writes for the default fonts.
    std::string text = FontsDat(DefaultFonts());
    const size_t at = text.find(from);
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

struct FontsCase {
    const char* name;
    std::function<void()> arrange;  // writes fonts.dat (and breaks a bitmap) after the good fixture
    std::string fault;              // the whole error line; empty when the four fonts load
};

// GoogleTest finds this by its name and shows the case name in failure messages instead of the
// bytes of the struct.
void PrintTo(const FontsCase& c, std::ostream* os) {
    *os << c.name;
}

void WriteFontsDat(const std::string& text) {
    WriteGameFile(kFontsDat, text);
}

class HostileFonts : public ::testing::TestWithParam<FontsCase> {};

TEST_P(HostileFonts, LoadOrEndStartUpNamingTheFault) {
    const FontsCase& c = GetParam();
    ScratchFolder folder;
    WriteFonts(DefaultFonts());
    // Clears the name, because mkfifo and create_directory need it free before they can put a FIFO
    // or a folder there.
    fs::remove(DiskPath(kFontsDat));
    c.arrange();
    TestGame t;
    ::testing::internal::CaptureStderr();
    // Both ways out are checked. A faulty case that loads fails on the non-empty fault, and a good
    // case that aborts fails because Debug.txt then holds more than a line end.
    try {
        LoadFonts(t.game);
        EXPECT_EQ(c.fault, "") << "start-up went on";
        // Measuring a character shows that the row boundaries were really read, not just that no
        // fault was raised.
        EXPECT_EQ(TextWidth(t.game, "0", 1), 5);
    } catch (const StartupAborted&) {
        EXPECT_EQ(testing::ReadFile("Debug.txt"), c.fault + "\r\n");
    }
    ::testing::internal::GetCapturedStderr();
}

// A bitmap that does not load is still a surface failure; a fault of fonts.dat is told as it is.
const std::string kSurface = ": Can't load a surface";

// The fault brings its own separator: ": cannot be read" for the file as a whole, " font 1
// (menu.bmp): ..." for one font.
std::string Quoted(const std::string& fault) {
    return std::string(kFontsDat) + fault;
}

// Fonts are numbered from 0 in the order big, menu, panel, small. Control characters of a name
// appear as "?" in the message, while the bytes of a UTF-8 name pass through as they are. Strings
// with a NUL inside are built with an explicit length, since a plain literal would end at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Cases, HostileFonts,
    ::testing::Values(
        FontsCase{"Empty", [] { WriteFontsDat(""); }, Quoted(": 0 fonts, 4 needed")},
        FontsCase{"OnlyEmptyLines", [] { WriteFontsDat("\r\n\r\n\n\r\n"); }, Quoted(": 0 fonts, 4 needed")},
        FontsCase{"AFolder", [] { fs::create_directory(DiskPath(kFontsDat)); }, Quoted(": cannot be read")},
        FontsCase{"AFifoDoesNotHang", [] { ASSERT_EQ(mkfifo(DiskPath(kFontsDat).c_str(), 0644), 0); },
                  Quoted(": cannot be read")},
        FontsCase{"OverOneMiB", [] { WriteFontsDat(FontsDat(DefaultFonts()) + std::string(1 << 20, '\n')); },
                  Quoted(": cannot be read")},
        FontsCase{"LineFeedsOnly",
                  [] {
                      std::string text = FontsDat(DefaultFonts());
                      // Turns the CR LF line ends into bare line feeds and leaves the rest of the
                      // text valid.
                      std::erase(text, '\r');
                      WriteFontsDat(text);
                  },
                  Quoted(": its lines end in a bare line feed, CR LF needed")},
        FontsCase{"NulInAName", [] { WriteFontsDat(Replaced("menu.bmp", std::string("me\0nu.bmp", 9))); },
                  Quoted(" font 1 (me?nu.bmp): the bitmap name holds control characters")},
        FontsCase{"EscapeInAName", [] { WriteFontsDat(Replaced("small.bmp", "\x1b[2Jsmall.bmp")); },
                  Quoted(" font 3 (?[2Jsmall.bmp): the bitmap name holds control characters")},
        FontsCase{"Utf8NameOfNoFile", [] { WriteFontsDat(Replaced("big.bmp", "b\xC3\xBCg.bmp")); },
                  "DDLoadBitMapEX b\xC3\xBCg.bmp" + kSurface},
        FontsCase{"VeryLongName", [] { WriteFontsDat(Replaced("big.bmp", std::string(5000, 'n'))); },
                  "DDLoadBitMapEX " + std::string(5000, 'n') + kSurface},
        FontsCase{"CutInsideAName",
                  [] {
                      const std::string text = FontsDat(DefaultFonts());
                      // Keeps four letters of "panel.bmp", so the text ends in "pane" and the
                      // numbers that should follow are gone.
                      WriteFontsDat(text.substr(0, text.find("panel.bmp") + 4));
                  },
                  Quoted(" font 2 (pane): line 11 lacks the two numbers after the name")},
        FontsCase{"NegativeRowCount", [] { WriteFontsDat(Replaced("7 2\r\n", "7 -1\r\n")); },
                  Quoted(" font 0 (big.bmp): row count -1, at least 1 needed")},
        FontsCase{"HugeRowCount", [] { WriteFontsDat(Replaced("7 2\r\n", "7 999999999\r\n")); },
                  Quoted(" font 0 (big.bmp): 999999999 rows do not fit a bitmap 40 pixels high")},
        FontsCase{"TenDigitBoundary", [] { WriteFontsDat(Replaced(" 12 ", " 1234567890 ")); },
                  Quoted(" font 1 (menu.bmp): row 1: line 9 holds something that is not a number")},
        FontsCase{
            "NegativeBoundary", [] { WriteFontsDat(Replaced("\r\n2 ", "\r\n-5 ")); },
            Quoted(" font 0 (big.bmp): boundary -5 of row 1 lies outside the bitmap, which is 300 pixels "
                   "wide")},
        FontsCase{"NulAfterANumberCountsAsABlank",
                  [] { WriteFontsDat(Replaced(" 12 ", std::string(" 12\0 ", 5))); }, ""},
        FontsCase{"LongBlankRunsBetweenNumbers",
                  [] { WriteFontsDat(Replaced(" 12 ", " 12" + std::string(100000, ' '))); }, ""},
        FontsCase{"BitmapWithAHugeHeader",
                  [] {
                      WriteFontsDat(FontsDat(DefaultFonts()));
                      std::string bmp = testing::ReadFile(DiskPath("Data\\Fonts\\panel.bmp"));
                      // Bytes 18 to 25 of a BMP hold width and height as little-endian 32-bit
                      // numbers. The length 8 is passed because the replacement contains NUL
                      // bytes.
                      bmp.replace(18, 8, "\xff\xff\x00\x00\xff\xff\x00\x00", 8);  // 65535 x 65535
                      testing::WriteFile(DiskPath("Data\\Fonts\\panel.bmp"), bmp);
                  },
                  "DDLoadBitMapEX panel.bmp" + kSurface},
        FontsCase{"OnePixelBitmap",
                  [] {
                      WriteFontsDat(FontsDat(DefaultFonts()));
                      // The bitmap itself is valid and loads, so the fault comes from comparing
                      // the row count with its height and not from the surface.
                      WriteBitmap("Data\\Fonts\\small.bmp", 1, 1, FontPixel);
                  },
                  Quoted(" font 3 (small.bmp): 2 rows do not fit a bitmap 1 pixels high")}),
    [](const ::testing::TestParamInfo<FontsCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillane::test
