// game.ini: the nine high-score entries and the options, read at start-up and written at shut-down.
#include "persistence/settings.h"

#include <algorithm>

#include <string_view>

#include "persistence/ini_file.h"
#include "platform/file_read.h"
#include "platform/files.h"

namespace quillane {
namespace {

constexpr std::string_view kScoresSection = "High Scores";
constexpr std::string_view kSettingsSection = "Settings";

std::string NameKey(size_t n) {
    return "Name" + std::to_string(n);
}
std::string ScoreKey(size_t n) {
    return "Scores" + std::to_string(n);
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

}  // namespace

void LoadSettings(SettingsState& s) {
    IniFile ini;
    std::string text;
    if (platform::ReadFileCapped(s.SettingsPath, IniFile::kMaxFileBytes, text) == platform::ReadResult::Ok)
        ini.Parse(text);
    ReadSettings(s, ini);
}

void ReadSettings(SettingsState& s, const IniFile& ini) {
    for (size_t n = 1; n <= s.HighScores.size(); ++n) {
        HighScoreEntry& entry = s.HighScores[n - 1];
        entry.Name = CleanName(ini.GetString(kScoresSection, NameKey(n), ""));
        entry.Score = ini.GetInt(kScoresSection, ScoreKey(n), 0);
    }
    // The options screen steps volumes within 0..9; a hand-edited file cannot take them outside.
    s.MusicVolume = std::clamp(ini.GetInt(kSettingsSection, "Music Volume", 0), 0, 9);
    s.SoundVolume = std::clamp(ini.GetInt(kSettingsSection, "Sound Volume", 0), 0, 9);
    s.ControlSetting = ini.GetInt(kSettingsSection, "Control", 0);
    s.SettingsLoaded = true;
}

bool WriteSettings(const SettingsState& s, IniFile& ini) {
    bool ok = true;
    for (size_t n = 1; ok && n <= s.HighScores.size(); ++n) {
        const HighScoreEntry& entry = s.HighScores[n - 1];
        const std::string name = CleanName(entry.Name);
        ok = ini.SetString(kScoresSection, NameKey(n), name.empty() ? "Noname" : name) &&
             ini.SetInt(kScoresSection, ScoreKey(n), entry.Score);
    }
    return ok && ini.SetInt(kSettingsSection, "Music Volume", s.MusicVolume) &&
           ini.SetInt(kSettingsSection, "Sound Volume", s.SoundVolume) &&
           ini.SetInt(kSettingsSection, "Control", s.ControlSetting);
}

bool SaveSettings(const SettingsState& s, std::string& error) {
    // Read again rather than keep the start-up copy, so lines others wrote since then survive. A file
    // that exists but cannot be read is never replaced: its contents would be lost.
    IniFile ini;
    std::string text;
    const platform::ReadResult read = platform::ReadFileCapped(s.SettingsPath, IniFile::kMaxFileBytes, text);
    bool ok = read != platform::ReadResult::Failed;
    if (read == platform::ReadResult::Ok) ini.Parse(text);
    ok = ok && WriteSettings(s, ini);
    // Lines are written back with CR LF and new keys are added, so a file near the cap can outgrow it;
    // the next start-up would refuse such a file and lose the table, so it is not written.
    const std::string out = ok ? ini.Serialize() : std::string();
    ok = ok && out.size() <= IniFile::kMaxFileBytes && platform::ReplaceFileAtomically(s.SettingsPath, out);

    if (!ok) {
        error = "Unable to write to " + s.SettingsPath;
        return false;
    }
    error.clear();
    return true;
}

}  // namespace quillane
