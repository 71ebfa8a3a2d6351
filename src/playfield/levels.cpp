// Level files: reading fields.dat and game.dat, and the start-up check of the 50 levels they define.
#include "playfield/levels.h"

#include <limits>
#include <memory>
#include <string_view>

#include "core/startup_error.h"
#include "manifest/kinds.h"
#include "platform/file_read.h"
#include "playfield/level_rules.h"
#include "playfield/playfield_state.h"
#include "presentation/display_surfaces.h"

namespace quillane {

namespace {

// game.dat is read the way a Pascal text file is: integers skip blanks and line ends before them, and
// whatever follows the last value read on a line is skipped with the line.
class LevelText {
  public:
    explicit LevelText(std::string_view text) : s_(text) {}

    bool Eof() const { return pos_ >= s_.size(); }
    // A line is empty when it starts with its line end or the file has ended. A bare LF counts as a
    // line end too, so a file saved with Unix line ends reads like the original.
    bool Eoln() const { return Eof() || s_[pos_] == '\r' || s_[pos_] == '\n'; }

    void SkipLine() {
        while (!Eof() && s_[pos_] != '\r' && s_[pos_] != '\n') ++pos_;
        if (Eof()) return;
        if (s_[pos_] == '\r') {
            ++pos_;
            if (!Eof() && s_[pos_] == '\n') ++pos_;
        } else {
            ++pos_;
        }
    }

    char ReadChar() { return Eof() ? '\0' : s_[pos_++]; }

    // A decimal integer after any blanks and line ends; 0 (and nothing more consumed) when no digits
    // follow. Values beyond int32 saturate.
    int32_t ReadInt() {
        while (!Eof() && static_cast<unsigned char>(s_[pos_]) <= ' ') ++pos_;
        bool negative = false;
        if (!Eof() && (s_[pos_] == '-' || s_[pos_] == '+')) {
            negative = s_[pos_] == '-';
            ++pos_;
        }
        int64_t value = 0;
        while (!Eof() && s_[pos_] >= '0' && s_[pos_] <= '9') {
            if (value <= std::numeric_limits<int32_t>::max()) value = value * 10 + (s_[pos_] - '0');
            ++pos_;
        }
        if (negative) value = -value;
        if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
        if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
        return static_cast<int32_t>(value);
    }

  private:
    std::string_view s_;
    size_t pos_ = 0;
};

// The real files are a few kilobytes; anything near this is not a level file.
constexpr size_t kMaxLevelFileBytes = 1 << 20;

// The file's bytes into out; the fault that makes it unusable, or empty. A missing file is left to
// LevelFilesFault, which names it.
std::string ReadLevelFile(const std::string& folder, const char* name, std::string& out, bool& present) {
    const std::string path = folder.empty() ? std::string(name) : folder + "/" + name;
    const platform::ReadResult read = platform::ReadFileCapped(path, kMaxLevelFileBytes, out);
    present = read != platform::ReadResult::Missing;
    if (read != platform::ReadResult::Failed) return "";
    return std::string(name) + ": the file cannot be read (unreadable, not a plain file or over 1 MiB)";
}

std::string LevelPrefix(int32_t level) {
    return "game.dat: level " + std::to_string(level);
}

}  // namespace

void ReadFieldMaps(PlayfieldState& p, const std::string& bytes) {
    p.FieldMaps = {};
    p.FieldMapCount = 0;
    const size_t records = bytes.size() / kFieldMapBytes;
    for (size_t r = 0; r < records && r < static_cast<size_t>(kFieldMapCount); ++r) {
        for (int32_t i = 0; i < kFieldMapBytes; ++i)
            p.FieldMaps[r][i] = static_cast<uint8_t>(bytes[r * kFieldMapBytes + i]);
        ++p.FieldMapCount;
    }
}

void ReadGameDat(PlayfieldState& p, const std::string& text) {
    p.LevelDefs = {};
    p.LevelDefined = {};
    // A UTF-8 byte-order mark (what some editors put first) would hide the first header's '#'.
    std::string_view body(text);
    if (body.starts_with("\xEF\xBB\xBF")) body.remove_prefix(3);
    LevelText in(body);
    int32_t n = 1;
    while (!in.Eof()) {
        while (!in.Eof() && in.Eoln()) in.SkipLine();
        if (in.Eof()) break;
        const char first = in.ReadChar();
        in.SkipLine();
        if (first == '#') {
            // Blocks past level 50 and monster lines past the tenth are read and dropped.
            LevelDef dropped;
            const bool kept = n <= kLevelCount;
            LevelDef& level = kept ? p.LevelDefs[n - 1] : dropped;
            if (kept) p.LevelDefined[n - 1] = true;
            level.FieldNo = in.ReadInt();
            level.BackgroundTile = in.ReadInt();
            in.SkipLine();
            int32_t i = 1;
            while (!in.Eoln() && !in.Eof()) {
                MonsterStart start;
                start.Kind = in.ReadInt();
                start.X = in.ReadInt();
                start.Y = in.ReadInt();
                in.SkipLine();
                if (i <= kMonsterSlots) level.MonsterStarts[i - 1] = start;
                ++i;
            }
        }
        ++n;
    }
}

std::string LevelFault(const PlayfieldState& g, const DisplaySurfaces& p, int32_t level) {
    const LevelDef& def = g.LevelDefs[level - 1];
    if (!g.LevelDefined[level - 1]) return LevelPrefix(level) + " is not defined";
    if (def.FieldNo < 1 || def.FieldNo > kFieldMapCount)
        return LevelPrefix(level) + ": FieldNo " + std::to_string(def.FieldNo) + " is outside 1..20";
    if (def.FieldNo > g.FieldMapCount)
        return LevelPrefix(level) + ": FieldNo " + std::to_string(def.FieldNo) +
               " names a map that fields.dat lacks (it holds " + std::to_string(g.FieldMapCount) + ")";
    // Only whole 80-pixel tiles of bg.bmp count; its loading comes before the level files.
    const int32_t tiles = p.FDDSBackground ? p.FDDSBackground->Width() / 80 : 0;
    if (def.BackgroundTile < 1 || def.BackgroundTile > tiles)
        return LevelPrefix(level) + ": BackgroundTile " + std::to_string(def.BackgroundTile) +
               " is outside 1.." + std::to_string(tiles) + ", the tiles of bg.bmp";
    for (int32_t i = 0; i < kMonsterSlots; ++i) {
        const MonsterStart& start = def.MonsterStarts[i];
        if (start.Kind == 0) break;
        const std::string monster = LevelPrefix(level) + ", monster " + std::to_string(i + 1) + ": ";
        const manifest::EnemyKind* kind = manifest::kKindTables.Enemy(start.Kind);
        if (!kind)
            return monster + "Kind " + std::to_string(start.Kind) + " is outside 1.." +
                   std::to_string(manifest::kEnemyKinds.size());
        const SpriteBitmap& bitmap = SheetOf(p.SpriteBitmaps, kind->sheet);
        const int32_t w = bitmap.FrameWidth;
        const int32_t h = bitmap.FrameHeight;
        if (start.X < 0 || start.Y < 0 || start.X > 688 - w || start.Y > 512 - h)
            return monster + "the start (" + std::to_string(start.X) + ", " + std::to_string(start.Y) +
                   ") puts its " + std::to_string(w) + " x " + std::to_string(h) +
                   " sprite outside the field";
    }
    return "";
}

std::string LevelFilesFault(const PlayfieldState& g, const DisplaySurfaces& p, bool have_fields,
                            bool have_game) {
    if (!have_fields) return "fields.dat: the file is missing";
    if (!have_game) return "game.dat: the file is missing";
    for (int32_t level = 1; level <= kLevelCount; ++level) {
        std::string fault = LevelFault(g, p, level);
        if (!fault.empty()) return fault;
    }
    return "";
}

int32_t DefinedLevelCount(const PlayfieldState& g) {
    int32_t count = kLevelCount;
    while (count > 0 && !g.LevelDefined[count - 1]) --count;
    return count;
}

std::string ReadPackLevels(const std::string& folder, PlayfieldState& g, const DisplaySurfaces& p,
                           bool check_rules) {
    std::string bytes, text;
    bool have_fields = false, have_game = false;
    std::string fault = ReadLevelFile(folder, manifest::kFieldsFile, bytes, have_fields);
    ReadFieldMaps(g, bytes);
    const std::string game_fault = ReadLevelFile(folder, manifest::kGameFile, text, have_game);
    ReadGameDat(g, text);
    g.LevelCount = DefinedLevelCount(g);
    if (fault.empty()) fault = game_fault;
    if (fault.empty() && !have_fields) fault = "fields.dat: the file is missing";
    if (fault.empty() && !have_game) fault = "game.dat: the file is missing";
    if (fault.empty() && g.LevelCount == 0) fault = "game.dat: no level is defined";
    for (int32_t level = 1; fault.empty() && level <= g.LevelCount; ++level) fault = LevelFault(g, p, level);
    // The fairness rules: the first broken one of the first level that breaks any.
    for (int32_t level = 1; check_rules && fault.empty() && level <= g.LevelCount; ++level) {
        const LevelDef& def = g.LevelDefs[level - 1];
        const std::vector<LevelRuleFault> broken = CheckLevelRules(g.FieldMaps[def.FieldNo - 1], def);
        if (!broken.empty()) fault = LevelPrefix(level) + ": " + broken.front().text;
    }
    return fault;
}

std::string CheckPackLevels(const std::string& folder, const DisplaySurfaces& p, int32_t& count) {
    // The level tables are large; one pack's are read at a time, on the heap.
    auto levels = std::make_unique<PlayfieldState>();
    std::string fault = ReadPackLevels(folder, *levels, p, true);
    count = levels->LevelCount;
    return fault;
}

std::string UsePackLevels(const std::string& folder, const std::string& pack_name,
                          const std::vector<int32_t>& pictures, PlayfieldState& g, const DisplaySurfaces& p) {
    const bool shipped = pack_name.empty();
    auto read = std::make_unique<PlayfieldState>();
    std::string fault = ReadPackLevels(folder, *read, p, !shipped);
    if (shipped && fault.empty() && read->LevelCount != kLevelCount)
        fault = LevelFault(*read, p, read->LevelCount + 1);
    if (!fault.empty()) return fault;
    g.FieldMaps = read->FieldMaps;
    g.FieldMapCount = read->FieldMapCount;
    g.LevelDefs = read->LevelDefs;
    g.LevelDefined = read->LevelDefined;
    g.LevelCount = read->LevelCount;
    g.LevelPictures = {};
    for (size_t i = 0; i < pictures.size() && i < g.LevelPictures.size(); ++i)
        g.LevelPictures[i] = pictures[i];
    g.PackName = pack_name;
    return "";
}

void LoadLevelDefs(PlayfieldState& g, const DisplaySurfaces& p) {
    std::string bytes, text;
    bool have_fields = false, have_game = false;
    const std::string fields_fault = ReadLevelFile("", manifest::kFieldsFile, bytes, have_fields);
    ReadFieldMaps(g, bytes);
    const std::string game_fault = ReadLevelFile("", manifest::kGameFile, text, have_game);
    ReadGameDat(g, text);
    g.LevelCount = kLevelCount;
    if (!fields_fault.empty()) ReportFault(fields_fault);
    if (have_fields && !game_fault.empty()) ReportFault(game_fault);
    const std::string fault = LevelFilesFault(g, p, have_fields, have_game);
    if (!fault.empty()) ReportFault(fault);
}

}  // namespace quillane
