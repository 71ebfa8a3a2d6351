// A level pack's description, pack.ini: its name, author, one line of description, the picture of each
// level and the figures of the levels proven winnable. Text in, text out; the folder is read elsewhere.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace quillane {

// What the autoplayer made of a level: games won of the seeds played, the median frames of a won game
// and the lives a game lost, as pack.ini's "Proof=won seeds median lives" keeps them.
struct ProofFigures {
    int32_t won = 0;
    int32_t seeds = 0;
    int32_t median_frames = 0;
    int32_t lives_lost = 0;
    bool operator==(const ProofFigures&) const = default;
};

struct PackInfo {
    std::string folder;  // where its fields.dat and game.dat lie; the data folder for the shipped pack
    std::string name;
    std::string author;
    std::string description;
    std::vector<int32_t> pictures;           // the shipped picture (1..21) of each level; empty: as shipped
    std::map<int32_t, ProofFigures> proofs;  // by level, 1..50
    int32_t level_count = 0;                 // levels its game.dat defines, once checked
    bool shipped = false;                    // the game's own 50 levels
    std::string fault;                       // why it cannot be played; empty when it can
    std::string ini_text;                    // pack.ini as read, so that a write keeps what it does not know
};

// pack.ini is a few lines; anything near this is no pack description.
inline constexpr size_t kMaxPackIniBytes = 64 * 1024;
inline constexpr size_t kMaxPackNameLength = 30;
inline constexpr size_t kMaxPackTextLength = 120;  // the author and the description

// Fills the pack.ini fields of pack from text (ini_text included) and returns the fault that keeps
// the pack from being played, empty when there is none: text that is too long or not text, a missing
// or unusable name, an author or description too long, a picture list that is not 1..21 numbers.
// A malformed proof is dropped, not a fault: it only informs.
std::string ReadPackIni(std::string_view text, PackInfo& pack);

// pack.ini for pack: the text it was read from with the model's keys set, every other line kept, so a
// file this wrote comes back byte for byte when read and written again.
std::string WritePackIni(const PackInfo& pack);

// The game.ini section of a pack's hall of fame; the shipped pack keeps "High Scores".
std::string HighScoresSection(std::string_view pack_name);

// Whether a pack.ini could give this name: 1 to 30 printable ASCII characters, no brackets, no outer
// blanks. Only such a name has a hall of fame in game.ini.
bool IsPackName(std::string_view name);

// Whether two pack names are one, as game.ini's sections compare them: without regard to ASCII case.
bool SamePackName(std::string_view a, std::string_view b);

}  // namespace quillane
