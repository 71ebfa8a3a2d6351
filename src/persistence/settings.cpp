// game.ini: the nine high-score entries and the options, read at start-up and merged back at shut-down.
#include "persistence/settings.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "persistence/ini_file.h"
#include "persistence/pack.h"
#include "platform/file_read.h"
#include "platform/file_write.h"

namespace quillane {
namespace {

constexpr std::string_view kScoresSection = "High Scores";
constexpr std::string_view kSettingsSection = "Settings";
constexpr std::string_view kControlsSection = "Controls";
constexpr std::string_view kFocusPauseKey = "Focus Pause";
constexpr std::string_view kPaceKey = "Pace";
constexpr std::string_view kPackKey = "Pack";
// A pack's hall of fame is the section HighScoresSection names: this, then the pack's name.
constexpr std::string_view kPackScoresPrefix = "High Scores: ";

std::string NameKey(size_t n) {
    return "Name" + std::to_string(n);
}
std::string ScoreKey(size_t n) {
    return "Scores" + std::to_string(n);
}
std::string RelaxedKey(size_t n) {
    return "Relaxed" + std::to_string(n);
}

// A name comes from the file or the keyboard and goes back into the file: control characters would break
// its line (or hide in it), so they go; bytes from 128 up are kept, the font just cannot draw them.
std::string CleanName(std::string_view raw) {
    std::string name;
    for (char c : raw) {
        if (name.size() == kMaxNameLength) break;
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 32 && byte != 127) name += c;
    }
    return name;
}

// An entry as the file holds it once written, so that entries from memory and from the file compare.
HighScoreEntry AsWritten(const HighScoreEntry& e) {
    std::string name = CleanName(e.Name);
    return {name.empty() ? "Noname" : name, e.Score, e.Relaxed};
}

// A relaxed entry's mark names the entry it marks by its score and name ("1200 ANNA"): an older build
// keeps the line without knowing it, and may move entries about, so the mark finds its entry by what
// it holds, not by its number.
std::string RelaxedMark(const HighScoreEntry& e) {
    const HighScoreEntry written = AsWritten(e);
    return std::to_string(written.Score) + " " + written.Name;
}

bool IsRelaxedText(std::string_view text) {
    constexpr std::string_view kRelaxed = "relaxed";
    return text.size() == kRelaxed.size() &&
           std::equal(text.begin(), text.end(), kRelaxed.begin(),
                      [](char a, char b) { return (a >= 'A' && a <= 'Z' ? a - 'A' + 'a' : a) == b; });
}

bool SameTable(const HighScoreTable& a, const HighScoreTable& b) {
    for (size_t n = 0; n < a.size(); ++n)
        if (AsWritten(a[n]) != AsWritten(b[n])) return false;
    return true;
}

// Reads the file at path into ini; Missing and Failed as ReadFileCapped.
platform::ReadResult ReadIni(const std::string& path, IniFile& ini) {
    std::string text;
    const platform::ReadResult read = platform::ReadFileCapped(path, IniFile::kMaxFileBytes, text);
    if (read == platform::ReadResult::Ok) ini.Parse(text);
    return read;
}

// A regular file too large to be read.
bool Oversized(const std::string& path) {
    platform::InputFile file;
    return file.Open(path) == platform::ReadResult::Ok &&
           file.Size() > static_cast<int64_t>(IniFile::kMaxFileBytes);
}

// What a save found at the file's place.
struct Found {
    platform::ReadResult read = platform::ReadResult::Missing;
    std::string text;  // the file's bytes
    IniFile ini;       // the file, or the shipped one while the file does not exist
};

Found ReadForSave(const SettingsState& s, const std::string& path) {
    Found f;
    f.read = platform::ReadFileCapped(path, IniFile::kMaxFileBytes, f.text);
    if (f.read == platform::ReadResult::Ok) f.ini.Parse(f.text);
    if (f.read == platform::ReadResult::Missing && !s.ShippedPath.empty()) ReadIni(s.ShippedPath, f.ini);
    return f;
}

// A file a link may lead the save to: one of ours, or empty; never a script or a document.
bool ReadsAsGameIni(const Found& f) {
    return f.text.find_first_not_of(" \t\r\n") == std::string::npos || f.ini.HasSection(kScoresSection) ||
           f.ini.HasSection(kSettingsSection);
}

HighScoreTable TableIn(const IniFile& ini, std::string_view section) {
    HighScoreTable table;
    for (size_t n = 1; n <= table.size(); ++n) {
        HighScoreEntry& entry = table[n - 1];
        entry.Name = CleanName(ini.GetString(section, NameKey(n), ""));
        entry.Score = ini.GetInt(section, ScoreKey(n), 0);
    }
    // Each mark marks the first entry it names that no mark has taken yet.
    for (size_t n = 1; n <= table.size(); ++n) {
        const std::optional<std::string> mark = ini.Find(section, RelaxedKey(n));
        if (!mark) continue;
        for (HighScoreEntry& entry : table) {
            if (!entry.Relaxed && RelaxedMark(entry) == *mark) {
                entry.Relaxed = true;
                break;
            }
        }
    }
    // The hall of fame enters scores into a table it keeps in descending order; a hand-edited one is
    // put in that order, equal scores keeping theirs.
    std::stable_sort(table.begin(), table.end(),
                     [](const HighScoreEntry& a, const HighScoreEntry& b) { return a.Score > b.Score; });
    return table;
}

bool WriteTable(const HighScoreTable& table, IniFile& ini, std::string_view section) {
    for (size_t n = 1; n <= table.size(); ++n) {
        const HighScoreEntry entry = AsWritten(table[n - 1]);
        if (!ini.SetString(section, NameKey(n), entry.Name) || !ini.SetInt(section, ScoreKey(n), entry.Score))
            return false;
        if (entry.Relaxed) {
            if (!ini.SetString(section, RelaxedKey(n), RelaxedMark(entry))) return false;
        } else {
            ini.Remove(section, RelaxedKey(n));
        }
    }
    return true;
}

// The table as the save leaves it: this run's, while the file's is still the one read; else the file's
// with this run's new entries entered.
HighScoreTable MergeTable(const HighScoreTable& disk, const HighScoreTable& read, const HighScoreTable& now) {
    if (SameTable(disk, read)) return now;
    // This run's entries are those of its table that the table it read lacks, counted with their
    // repeats, so one already saved is not added again. They are entered into the file's table from the
    // lowest up: equal scores entered later stand above, so they keep their order.
    HighScoreTable out = disk;
    std::vector<HighScoreEntry> added;
    std::array<bool, 9> matched{};
    for (const HighScoreEntry& e : now) {
        size_t j = 0;
        while (j < read.size() && (matched[j] || AsWritten(read[j]) != AsWritten(e))) ++j;
        if (j < read.size()) {
            matched[j] = true;
        } else {
            added.push_back(e);
        }
    }
    for (auto e = added.rbegin(); e != added.rend(); ++e) InsertHighScore(out, *e);
    return out;
}

// A pack's table among tables, whatever the case of its name there.
template <typename Tables>
auto FindPack(Tables& tables, std::string_view pack) {
    auto it = tables.begin();
    while (it != tables.end() && !SamePackName(it->first, pack)) ++it;
    return it;
}

const HighScoreTable* PackTable(const SettingsValues& s, std::string_view pack) {
    const auto it = FindPack(s.PackHighScores, pack);
    return it == s.PackHighScores.end() ? nullptr : &it->second;
}

SettingsValues ValuesIn(const IniFile& ini) {
    SettingsValues v;
    v.HighScores = TableIn(ini, kScoresSection);
    for (const std::string& section : ini.Sections()) {
        if (section.size() <= kPackScoresPrefix.size() ||
            !SamePackName(section.substr(0, kPackScoresPrefix.size()), kPackScoresPrefix))
            continue;
        const std::string pack = section.substr(kPackScoresPrefix.size());
        if (IsPackName(pack) && !PackTable(v, pack)) v.PackHighScores[pack] = TableIn(ini, section);
    }
    // The options screen steps volumes within 0..9; a hand-edited file cannot take them outside.
    v.MusicVolume = std::clamp(ini.GetInt(kSettingsSection, "Music Volume", 0), 0, 9);
    v.SoundVolume = std::clamp(ini.GetInt(kSettingsSection, "Sound Volume", 0), 0, 9);
    v.ControlSetting = ini.GetInt(kSettingsSection, "Control", 0);
    v.FocusPause = ini.GetInt(kSettingsSection, kFocusPauseKey, 1) != 0 ? 1 : 0;
    v.Controls = ini.Entries(kControlsSection);
    v.RelaxedPace = IsRelaxedText(ini.GetString(kSettingsSection, kPaceKey, ""));
    // A pack's name is printable and at most as long as a high-score name; anything else names no pack.
    v.Pack = CleanName(ini.GetString(kSettingsSection, kPackKey, ""));
    return v;
}

}  // namespace

HighScoreTable& CurrentHighScores(SettingsState& s) {
    if (HighScoresSection(s.CurrentPack) == kScoresSection) return s.HighScores;
    const auto it = FindPack(s.PackHighScores, s.CurrentPack);
    return it != s.PackHighScores.end() ? it->second : s.PackHighScores[s.CurrentPack];
}

const HighScoreTable& CurrentHighScores(const SettingsState& s) {
    static const HighScoreTable kNone{};
    if (HighScoresSection(s.CurrentPack) == kScoresSection) return s.HighScores;
    const HighScoreTable* table = PackTable(s, s.CurrentPack);
    return table ? *table : kNone;
}

size_t InsertHighScore(HighScoreTable& table, const HighScoreEntry& entry) {
    size_t rank = 0;
    while (rank < table.size() && table[rank].Score > entry.Score) ++rank;
    if (rank == table.size()) return rank;
    // The entry that drops out: the last, or for a relaxed one the lowest relaxed or empty entry from
    // its rank down, so that a relaxed game never pushes a normal score out.
    size_t out = table.size() - 1;
    if (entry.Relaxed) {
        while (out > rank && !table[out].Relaxed && table[out].Score > 0) --out;
        if (!table[out].Relaxed && table[out].Score > 0) return table.size();
    }
    for (size_t n = out; n > rank; --n) table[n] = table[n - 1];
    table[rank] = entry;
    return rank;
}

SettingsValues MergeSettings(const SettingsValues& disk, const SettingsValues& read,
                             const SettingsValues& now) {
    SettingsValues out = disk;
    out.HighScores = MergeTable(disk.HighScores, read.HighScores, now.HighScores);
    // A pack's table is merged as the shipped one is; one missing from a side is all empty there.
    const HighScoreTable none{};
    for (const auto& [pack, table] : now.PackHighScores) {
        const HighScoreTable* was = PackTable(read, pack);
        const auto on_disk = FindPack(out.PackHighScores, pack);
        if (on_disk != out.PackHighScores.end()) {
            on_disk->second = MergeTable(on_disk->second, was ? *was : none, table);
        } else {
            out.PackHighScores[pack] = MergeTable(none, was ? *was : none, table);
        }
    }
    if (now.MusicVolume != read.MusicVolume) out.MusicVolume = now.MusicVolume;
    if (now.SoundVolume != read.SoundVolume) out.SoundVolume = now.SoundVolume;
    if (now.ControlSetting != read.ControlSetting) out.ControlSetting = now.ControlSetting;
    if (now.FocusPause != read.FocusPause) out.FocusPause = now.FocusPause;
    if (now.Controls != read.Controls) out.Controls = now.Controls;
    if (now.RelaxedPace != read.RelaxedPace) out.RelaxedPace = now.RelaxedPace;
    if (now.Pack != read.Pack) out.Pack = now.Pack;
    return out;
}

void LoadSettings(SettingsState& s) {
    IniFile ini;
    if (ReadIni(s.SettingsPath, ini) == platform::ReadResult::Missing && !s.ShippedPath.empty())
        ReadIni(s.ShippedPath, ini);
    ReadSettings(s, ini);
}

void ReadSettings(SettingsState& s, const IniFile& ini) {
    static_cast<SettingsValues&>(s) = ValuesIn(ini);
    s.OnDisk = s;
    s.SettingsLoaded = true;
}

bool WriteSettings(const SettingsValues& s, IniFile& ini) {
    bool ok = WriteTable(s.HighScores, ini, kScoresSection);
    ok = ok && ini.SetInt(kSettingsSection, "Music Volume", s.MusicVolume) &&
         ini.SetInt(kSettingsSection, "Sound Volume", s.SoundVolume) &&
         ini.SetInt(kSettingsSection, "Control", s.ControlSetting);
    // A file that never had the newer options is left without them while they keep their defaults.
    if (ok && (s.FocusPause != 1 || ini.Find(kSettingsSection, kFocusPauseKey)))
        ok = ini.SetInt(kSettingsSection, kFocusPauseKey, s.FocusPause);
    if (ok && (s.RelaxedPace || ini.Find(kSettingsSection, kPaceKey)))
        ok = ini.SetString(kSettingsSection, kPaceKey, s.RelaxedPace ? "Relaxed" : "Normal");
    for (const auto& [key, value] : s.Controls) ok = ok && ini.SetString(kControlsSection, key, value);
    if (ok && (!s.Pack.empty() || ini.Find(kSettingsSection, kPackKey)))
        ok = ini.SetString(kSettingsSection, kPackKey, s.Pack);
    for (const auto& [pack, table] : s.PackHighScores)
        ok = ok && WriteTable(table, ini, std::string(kPackScoresPrefix) + pack);
    return ok;
}

bool SaveSettings(SettingsState& s, std::string& message) {
    message.clear();
    // A link is saved through, so the file it leads to is replaced and the link stays.
    const std::string path = platform::FollowLinks(s.SettingsPath);
    // The file a message names is the one that could not be written: a link's target.
    const std::string& named = path.empty() ? s.SettingsPath : path;
    const std::string unable = "Unable to write to " + named;
    if (path.empty()) {
        message = unable;
        return false;
    }
    if (platform::IsReadOnlyFile(path)) {
        message = named + " is read-only: the high scores and settings were not saved";
        return true;
    }
    // Other instances save the same file: under the lock, the file is read as it is now, this run's
    // changes are merged into it and the result is written before anyone else reads it.
    platform::SaveLock lock(path);
    std::vector<std::string> notes;
    if (lock.locked()) {
        platform::RemoveStaleTemporaries(path);
    } else {
        notes.push_back(named + " could not be locked: saved without a lock");
    }
    SettingsValues merged;
    // Without the lock, the file is read again just before it is replaced and the merge done again when
    // another instance saved meanwhile; under the lock the first round is the only one.
    for (int round = 0;; ++round) {
        Found found = ReadForSave(s, path);
        const bool unreadable = found.read == platform::ReadResult::Failed;
        if (unreadable && !Oversized(path)) {
            // A folder, a FIFO, a file that cannot be read: what is there is never replaced.
            message = unable;
            return false;
        }
        if (path != s.SettingsPath && !unreadable && !ReadsAsGameIni(found)) {
            message = s.SettingsPath + " leads to " + named +
                      ", which is no game.ini: the high scores and settings were not saved there";
            return false;
        }
        merged = MergeSettings(ValuesIn(found.ini), s.OnDisk, s);
        if (!WriteSettings(merged, found.ini)) {
            message = unable;
            return false;
        }
        // A run that changed nothing leaves the file's bytes as they are.
        if (found.read == platform::ReadResult::Ok && !found.ini.Changed()) break;
        std::string out = found.ini.Serialize();
        // A file that cannot be read, or would grow too large to be read back, is kept under another
        // name, and a new one holds the table and the options.
        const bool aside = unreadable || out.size() > IniFile::kMaxFileBytes;
        if (aside) {
            IniFile fresh;
            WriteSettings(merged, fresh);
            out = fresh.Serialize();
        }
        if (!lock.locked() && round < 100) {
            std::string now_text;
            const platform::ReadResult now = platform::ReadFileCapped(path, IniFile::kMaxFileBytes, now_text);
            if (now != found.read || now_text != found.text) continue;
        }
        std::string moved_to;
        if (aside && !platform::MoveAside(path, moved_to)) {
            message = unable;
            return false;
        }
        if (!platform::ReplaceFileAtomically(path, out)) {
            message = unable;
            return false;
        }
        if (aside)
            notes.push_back(named + " was too large to read: kept as " + moved_to +
                            ", and a new one holds the high scores and settings");
        break;
    }
    for (const std::string& note : notes) message += (message.empty() ? "" : "\n") + note;
    static_cast<SettingsValues&>(s) = merged;
    s.OnDisk = merged;
    return true;
}

}  // namespace quillane
