// Fuzz target: game.ini's text. What start-up loads must be within its documented ranges, a save must
// succeed, and loading what was saved must give the same table back (empty names as "Noname").
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_game.h"
#include "persistence/ini_file.h"
#include "persistence/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace quillane;
    if (size > IniFile::kMaxFileBytes) return 0;  // start-up refuses such a file before parsing it
    IniFile ini;
    ini.Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    SettingsState loaded;
    ReadSettings(loaded, ini);
    for (const HighScoreEntry& e : loaded.HighScores) {
        FUZZ_CHECK(e.Name.size() <= kMaxNameLength);
        for (char c : e.Name) FUZZ_CHECK(static_cast<unsigned char>(c) >= 32 && c != 127);
    }
    FUZZ_CHECK(loaded.MusicVolume >= 0 && loaded.MusicVolume <= 9);
    FUZZ_CHECK(loaded.SoundVolume >= 0 && loaded.SoundVolume <= 9);

    FUZZ_CHECK(WriteSettings(loaded, ini));
    const std::string saved = ini.Serialize();
    if (saved.size() > IniFile::kMaxFileBytes) return 0;  // the save refuses to write it
    IniFile again;
    again.Parse(saved);
    SettingsState back;
    ReadSettings(back, again);
    for (size_t n = 0; n < loaded.HighScores.size(); ++n) {
        const std::string& name = loaded.HighScores[n].Name;
        FUZZ_CHECK(back.HighScores[n].Name == (name.empty() ? "Noname" : name));
        FUZZ_CHECK(back.HighScores[n].Score == loaded.HighScores[n].Score);
    }
    FUZZ_CHECK(back.MusicVolume == loaded.MusicVolume && back.SoundVolume == loaded.SoundVolume);
    FUZZ_CHECK(back.ControlSetting == loaded.ControlSetting);
    // Each pack's hall of fame comes back as its own table.
    FUZZ_CHECK(back.PackHighScores.size() == loaded.PackHighScores.size());
    FUZZ_CHECK(back.Pack == loaded.Pack);
    // A second save of the same table changes nothing.
    FUZZ_CHECK(WriteSettings(back, again));
    FUZZ_CHECK(again.Serialize() == saved);
    return 0;
}
