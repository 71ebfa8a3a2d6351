// pack.ini read into the pack model and written back over the lines it was read from.
#include "persistence/pack.h"

#include <algorithm>
#include <optional>

#include "manifest/levels.h"
#include "persistence/ini_file.h"

namespace quillane {

namespace {

// Converts between pack.ini text and a PackInfo, and holds the rules for pack names that the
// high-score code also uses. ReadPackIni clears the fields it fills, refuses oversized or non-text
// input before parsing, then copies values out of an IniFile and returns the first fault found. It
// keeps the raw text in ini_text, which WritePackIni parses again as the base for its updates, so
// lines outside the model survive. Reading and writing share the section and key helpers here, so
// both address the same entries.
constexpr std::string_view kPackSection = "Pack";
constexpr std::string_view kProofKey = "Proof";

// Level 7 gives "Level 7". The number has no leading zeros, so a section spelled "Level 07" is not
// found.
std::string LevelSection(int32_t level) {
    return "Level " + std::to_string(level);
}

// Whitespace-separated words of a value.
std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> out;
    size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
        const size_t from = at;
        while (at < text.size() && text[at] != ' ' && text[at] != '\t') ++at;
        // Blanks at the end of the text leave from at the end, and this test keeps them from
        // adding an empty word.
        if (at > from) out.emplace_back(text.substr(from, at - from));
    }
    return out;
}

// A decimal number 0..limit written with digits only.
std::optional<int32_t> Count(std::string_view word, int32_t limit) {
    // Nine digits give at most 999999999, which fits int32_t, so the multiplication below cannot
    // overflow. Leading zeros count towards the nine.
    if (word.empty() || word.size() > 9) return std::nullopt;
    int32_t value = 0;
    for (char c : word) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value > limit) return std::nullopt;
    return value;
}

// Text the game can show and write back: no control bytes but tabs and line ends.
bool IsText(std::string_view text) {
    return std::none_of(text.begin(), text.end(), [](char c) {
        // Where char is signed, bytes from 128 up are negative; without the cast they would pass
        // for control bytes and UTF-8 text would be refused.
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 32 && c != '\t' && c != '\r' && c != '\n') || byte == 127;
    });
}

// A line of text as shown and written back: a stray carriage return or tab inside it goes.
std::string OneLine(std::string text) {
    std::erase_if(text, [](char c) { return c == '\r' || c == '\t'; });
    return text;
}

// A name becomes part of a game.ini section: printable ASCII without the brackets that end a header.
std::string NameFault(const std::string& name) {
    if (name.empty()) return "pack.ini: [Pack] gives no Name";
    if (name.size() > kMaxPackNameLength)
        return "pack.ini: the Name is longer than " + std::to_string(kMaxPackNameLength) + " characters";
    // Parsing drops bare outer blanks, but those inside quotes survive it: Name=" Abc " arrives
    // here with both.
    if (name.front() == ' ' || name.back() == ' ')
        return "pack.ini: the Name may not begin or end with a blank";
    for (char c : name)
        if (c < 32 || c > 126 || c == '[' || c == ']')
            return "pack.ini: the Name may hold only letters, digits, blanks and punctuation other than [ ]";
    return "";
}

std::string PicturesText(const std::vector<int32_t>& pictures) {
    std::string out;
    for (int32_t p : pictures) out += (out.empty() ? "" : " ") + std::to_string(p);
    return out;
}

std::string ProofText(const ProofFigures& f) {
    return std::to_string(f.won) + " " + std::to_string(f.seeds) + " " + std::to_string(f.median_frames) +
           " " + std::to_string(f.lives_lost);
}

// "7 10 5400 2" reads as 7 games won of 10 seeds, a median of 5400 frames and 2 lives lost. "11 10
// 5400 2" gives nullopt, since more games cannot be won than were played.
std::optional<ProofFigures> ParseProof(std::string_view text) {
    const std::vector<std::string> w = Words(text);
    if (w.size() != 4) return std::nullopt;
    constexpr int32_t kMost = 1000000000;
    const auto won = Count(w[0], kMost), seeds = Count(w[1], kMost);
    const auto median = Count(w[2], kMost), lives = Count(w[3], kMost);
    if (!won || !seeds || !median || !lives || *won > *seeds) return std::nullopt;
    return ProofFigures{*won, *seeds, *median, *lives};
}

}  // namespace

std::string ReadPackIni(std::string_view text, PackInfo& pack) {
    pack.name.clear();
    pack.author.clear();
    pack.description.clear();
    pack.pictures.clear();
    pack.proofs.clear();
    pack.ini_text.clear();
    // Checked before ini_text is set, so a refused text leaves it empty.
    if (text.size() > kMaxPackIniBytes)
        return "pack.ini: the file is over " + std::to_string(kMaxPackIniBytes / 1024) + " KiB";
    if (!IsText(text)) return "pack.ini: the file is not text";
    pack.ini_text = text;
    IniFile ini;
    ini.Parse(text);
    pack.name = ini.GetString(kPackSection, "Name", "");
    pack.author = OneLine(ini.GetString(kPackSection, "Author", ""));
    pack.description = OneLine(ini.GetString(kPackSection, "Description", ""));
    // Proofs are collected before the name is judged, so a pack returned with a name fault still
    // carries its figures.
    for (int32_t level = 1; level <= manifest::kLevelCount; ++level) {
        const std::optional<std::string> proof = ini.Find(LevelSection(level), kProofKey);
        if (!proof) continue;
        if (const std::optional<ProofFigures> f = ParseProof(*proof)) pack.proofs[level] = *f;
    }
    if (std::string fault = NameFault(pack.name); !fault.empty()) return fault;
    if (pack.author.size() > kMaxPackTextLength || pack.description.size() > kMaxPackTextLength)
        return "pack.ini: the Author or the Description is longer than " +
               std::to_string(kMaxPackTextLength) + " characters";
    for (const std::string& word : Words(ini.GetString(kPackSection, "Pictures", ""))) {
        const std::optional<int32_t> picture = Count(word, manifest::kPictureCount);
        // Count accepts 0, but pictures are numbered from 1. Words before the bad one are already
        // in pack.pictures when the fault returns.
        if (!picture || *picture < 1)
            return "pack.ini: Pictures lists \"" + word.substr(0, 12) + "\", not a picture from 1 to " +
                   std::to_string(manifest::kPictureCount);
        pack.pictures.push_back(*picture);
    }
    // Only a longer list is a fault; one shorter than the level count passes.
    if (pack.pictures.size() > static_cast<size_t>(manifest::kLevelCount))
        return "pack.ini: Pictures lists more than " + std::to_string(manifest::kLevelCount) + " pictures";
    return "";
}

std::string WritePackIni(const PackInfo& pack) {
    IniFile ini;
    ini.Parse(pack.ini_text);
    ini.SetString(kPackSection, "Name", pack.name);
    ini.SetString(kPackSection, "Author", pack.author);
    ini.SetString(kPackSection, "Description", pack.description);
    // A list given once stays, emptied or not; a pack that never had one gets none while it keeps the
    // shipped order.
    if (!pack.pictures.empty() || ini.Find(kPackSection, "Pictures"))
        ini.SetString(kPackSection, "Pictures", PicturesText(pack.pictures));
    for (int32_t level = 1; level <= manifest::kLevelCount; ++level) {
        const auto proof = pack.proofs.find(level);
        if (proof != pack.proofs.end()) {
            ini.SetString(LevelSection(level), kProofKey, ProofText(proof->second));
        } else {
            // A proof that ReadPackIni dropped as malformed is absent from the map too, so its
            // line leaves the file here.
            ini.Remove(LevelSection(level), kProofKey);
        }
    }
    return ini.Serialize();
}

// CurrentHighScores compares this result with "High Scores" to pick the main table, so an empty
// name and the shipped name in any case must both give exactly that text.
std::string HighScoresSection(std::string_view pack_name) {
    if (pack_name.empty() || SamePackName(pack_name, manifest::kShippedPackName)) return "High Scores";
    return "High Scores: " + std::string(pack_name);
}

bool IsPackName(std::string_view name) {
    return NameFault(std::string(name)).empty();
}

bool SamePackName(std::string_view a, std::string_view b) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    // The sizes are compared first because std::equal reads as many characters from b as a holds.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace quillane
