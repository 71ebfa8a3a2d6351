// The built game folder against the manifest the game loads it by: every file the game names exists
// and decodes, the sprite sheets have the frame grids the game cuts them into, fonts.dat names the
// font bitmaps and fits them, and the level files have the game's record size and level count.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "audio/vorbis_io.h"
#include "gfx/bitmap_font.h"
#include "gfx/image.h"
#include "gfx/layout.h"
#include "manifest/fonts.h"
#include "manifest/levels.h"
#include "manifest/screen.h"
#include "manifest/sounds.h"
#include "manifest/sprites.h"

namespace {

namespace fs = std::filesystem;
namespace manifest = quillane::manifest;

// The manifest's names are relative to this folder, so each test joins them to it before it opens
// a file.
const fs::path kGame = QUILLANE_GAME_DIR;

// A file that cannot be opened gives an empty vector, not an error, so a caller must tell a
// missing file by its size. Binary mode keeps newline translation from changing the byte counts on
// Windows.
std::vector<unsigned char> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Manifest, EverySpriteSheetDecodesWithTheGridTheGameCutsItInto) {
    // One index serves both kSheets and kFrameSizes, so the two tables must list the sheets in the
    // same order.
    for (int sheet = 0; sheet < manifest::kSheetCount; ++sheet) {
        const manifest::SheetDef& def = manifest::kSheets[sheet];
        SCOPED_TRACE(def.file);
        std::string error;
        const auto bmp = forge::ReadBmp(kGame / manifest::OnDisk(def.file), &error);
        // The lines below dereference bmp, so this has to be an ASSERT. It leaves the whole test:
        // sheets after the first unreadable one are not checked in that run.
        ASSERT_TRUE(bmp.has_value()) << error;
        // The game takes the frame size as the bitmap's size over the grid; a grid that does not divide
        // the bitmap cuts frames out of step with the art.
        EXPECT_EQ(bmp->image.width % def.columns, 0);
        EXPECT_EQ(bmp->image.height % def.rows, 0);
        // Integer division drops a remainder, which is why the modulo checks come first: a bitmap
        // 130 wide over 4 columns gives 32 here and would pass for 32-pixel frames with 2 pixels
        // left over.
        EXPECT_EQ(bmp->image.width / def.columns, forge::layout::kFrameSizes[sheet].width);
        EXPECT_EQ(bmp->image.height / def.rows, forge::layout::kFrameSizes[sheet].height);
    }
}

TEST(Manifest, EveryScreenBitmapDecodesAtItsSize) {
    const struct {
        const char* file;
        int width, height;  // 0: any
    } cases[] = {
        {manifest::kFrameFile, manifest::kScreenWidth, manifest::kScreenHeight},
        {manifest::kIntroFile, manifest::kScreenWidth, manifest::kScreenHeight},
        {manifest::kMenuFile, manifest::kScreenWidth, manifest::kScreenHeight},
        {manifest::kHelpFile, manifest::kScreenWidth, manifest::kScreenHeight},
        {manifest::kGroundFile, 0, manifest::kGroundTileSize},
        {manifest::kCharactersFile, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        std::string error;
        const auto bmp = forge::ReadBmp(kGame / manifest::OnDisk(c.file), &error);
        ASSERT_TRUE(bmp.has_value()) << error;
        // A 0 skips the check. The ground's width is tested after the loop, and the characters
        // bitmap only has to decode here, since the next test holds it against its strips and
        // panels.
        if (c.width) {
            EXPECT_EQ(bmp->image.width, c.width);
        }
        if (c.height) {
            EXPECT_EQ(bmp->image.height, c.height);
        }
    }
    // The ground: tiles side by side, one for each tile number a level may name.
    const auto ground = forge::ReadBmp(kGame / manifest::OnDisk(manifest::kGroundFile), nullptr);
    // No error text is asked for, as the loop above has already stopped the test with the reason
    // if this file does not decode.
    ASSERT_TRUE(ground.has_value());
    // A wider bitmap passes; a narrower one would leave the highest tile numbers without art.
    EXPECT_GE(ground->image.width, manifest::kGroundTileSize * manifest::kGroundTileCount);
}

TEST(Manifest, CharactersHoldEveryStripAndPanel) {
    const auto bmp = forge::ReadBmp(kGame / manifest::OnDisk(manifest::kCharactersFile), nullptr);
    ASSERT_TRUE(bmp.has_value());
    for (const manifest::StripDef& s : manifest::kStrips) {
        // A strip's frames lie side by side from x to the right. Four frames 20 wide from x = 100
        // end at 180, so a bitmap 180 wide just holds them.
        EXPECT_LE(s.x + s.frameWidth * s.frames, bmp->image.width) << s.x << "," << s.y;
        EXPECT_LE(s.y + s.frameHeight, bmp->image.height) << s.x << "," << s.y;
    }
    for (const manifest::Area& a :
         {manifest::kPausedPanel, manifest::kGameOverPanel, manifest::kQuitPanel, manifest::kPasswordPanel}) {
        // Right and bottom count as one past the panel's last pixel, so a panel may end exactly at
        // the bitmap's edge.
        EXPECT_LE(a.right, bmp->image.width) << a.top;
        EXPECT_LE(a.bottom, bmp->image.height) << a.top;
    }
}

TEST(Manifest, EverySoundAndMusicFileDecodes) {
    std::vector<std::string> files;
    files.reserve(manifest::kMusicFiles.size() + manifest::kSoundFiles.size());
    // Folder and name are joined as plain text, so the folder constants must bring whatever
    // separator the path needs.
    for (const char* name : manifest::kMusicFiles)
        files.push_back(std::string(manifest::kMusicFolder) + name);
    for (const char* name : manifest::kSoundFiles)
        files.push_back(std::string(manifest::kSoundFolder) + name);
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const std::vector<unsigned char> bytes = ReadBytes(kGame / file);
        // An absent file and an empty one both stop here, before the decoder is given no data.
        ASSERT_FALSE(bytes.empty()) << "missing";
        forge::audio::Decoded decoded;
        std::string error;
        ASSERT_TRUE(forge::audio::DecodeVorbis(bytes, &decoded, &error)) << error;
        EXPECT_EQ(decoded.rate, 44100);
        EXPECT_GT(decoded.sound.size(), 0u);
    }
}

TEST(Manifest, FontsDatNamesTheFontBitmapsAndFitsThem) {
    const std::vector<unsigned char> bytes = ReadBytes(kGame / manifest::OnDisk(manifest::kFontsFile));
    ASSERT_FALSE(bytes.empty());
    const std::vector<forge::FontRecord> records =
        forge::ParseFontsDat(std::string(bytes.begin(), bytes.end()));
    // The loop indexes records by font number, so a wrong count must end the test before it.
    ASSERT_EQ(static_cast<int>(records.size()), manifest::kFontCount);
    for (int f = 0; f < manifest::kFontCount; ++f) {
        const forge::FontRecord& record = records[f];
        SCOPED_TRACE(record.file);
        // Order matters: record f must name font f, not just any of the fonts.
        EXPECT_EQ(record.file, manifest::kFontFiles[f]);
        const auto bmp =
            forge::ReadBmp(kGame / manifest::OnDisk(manifest::kFontFolder) / record.file, nullptr);
        ASSERT_TRUE(bmp.has_value());
        ASSERT_FALSE(record.rows.empty());
        // Each row of glyphs needs at least one line of pixels, so there cannot be more rows than
        // lines.
        EXPECT_LE(static_cast<int>(record.rows.size()), bmp->image.height);
        int bounds = 0;
        for (const std::vector<int>& row : record.rows) {
            ASSERT_FALSE(row.empty());
            // The numbers in a row are the x positions of glyph edges. The last one closes the
            // last glyph and may equal the width.
            for (int x : row) EXPECT_LE(x, bmp->image.width);
            bounds += static_cast<int>(row.size());
        }
        EXPECT_LE(bounds, manifest::kMaxFontBounds);
        // A row of n bounds encloses n - 1 glyphs, so the bounds less the rows give the glyph
        // count: rows of 11 and 6 bounds make 17 - 2 = 15 glyphs. An empty row would break this
        // sum, hence the ASSERT in the loop.
        EXPECT_GE(bounds - static_cast<int>(record.rows.size()), manifest::kMinGlyphs);
    }
}

TEST(Manifest, LevelFilesHoldEveryMapAndLevel) {
    EXPECT_EQ(ReadBytes(kGame / manifest::kFieldsFile).size(),
              static_cast<size_t>(manifest::kFieldMapCount * manifest::kFieldMapBytes));
    const std::vector<unsigned char> game = ReadBytes(kGame / manifest::kGameFile);
    int blocks = 0;
    // The mark counts only as the first byte of the file or right after a newline, so the same
    // character inside a title does not add a level.
    for (size_t i = 0; i < game.size(); ++i)
        if (game[i] == manifest::kLevelBlockMark && (i == 0 || game[i - 1] == '\n')) ++blocks;
    EXPECT_EQ(blocks, manifest::kLevelCount);
}

}  // namespace
