// Fuzz target: pack.ini's text. A pack it lets through has a name game.ini can hold as a section and
// pictures the game has; what it writes reads back the same, and writing that again changes nothing.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_game.h"
#include "persistence/ini_file.h"
#include "persistence/pack.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace quillane;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    PackInfo pack;
    const std::string fault = ReadPackIni(text, pack);
    if (!fault.empty()) return 0;
    FUZZ_CHECK(!pack.name.empty() && pack.name.size() <= kMaxPackNameLength);
    for (char c : pack.name) FUZZ_CHECK(c >= 32 && c <= 126 && c != '[' && c != ']');
    FUZZ_CHECK(pack.pictures.size() <= 50);
    for (int32_t p : pack.pictures) FUZZ_CHECK(p >= 1 && p <= 21);
    for (const auto& [level, proof] : pack.proofs) {
        FUZZ_CHECK(level >= 1 && level <= 50);
        FUZZ_CHECK(proof.won <= proof.seeds);
    }
    // Its hall of fame is a section game.ini can write and find again.
    IniFile ini;
    FUZZ_CHECK(ini.SetString(HighScoresSection(pack.name), "Name1", "X"));
    FUZZ_CHECK(ini.HasSection(HighScoresSection(pack.name)));

    const std::string written = WritePackIni(pack);
    if (written.size() > kMaxPackIniBytes) return 0;  // the next read refuses it as too long
    PackInfo back;
    FUZZ_CHECK(ReadPackIni(written, back).empty());
    FUZZ_CHECK(back.name == pack.name && back.author == pack.author && back.description == pack.description);
    FUZZ_CHECK(back.pictures == pack.pictures && back.proofs == pack.proofs);
    FUZZ_CHECK(WritePackIni(back) == written);
    return 0;
}
