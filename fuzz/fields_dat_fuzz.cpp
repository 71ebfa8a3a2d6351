// Fuzz target: fields.dat's bytes beside a sound game.dat; the levels that pass the start-up check
// are set up and played.
#include <cstddef>
#include <cstdint>
#include <string>

#include "levels_common.h"

namespace {

// Level 50, for example, gets the numbers 10 and 2 under its heading, then the lines "1 110 80"
// and "2 180 130"; every eighth level gets no such lines.
std::string SoundGameDat() {
    std::string text;
    for (int32_t n = 1; n <= 50; ++n) {
        text += "#Level " + std::to_string(n) + "\r\n" + std::to_string((n - 1) % 20 + 1) + " " +
                std::to_string((n - 1) % 12 + 1) + "\r\n";
        for (int32_t k = 1; k <= n % 8; ++k)
            text += std::to_string(k) + " " + std::to_string(40 + 70 * k) + " " +
                    std::to_string(30 + 50 * k) + "\r\n";
        text += "\r\n";
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace quillane;
    static const std::string kGameDat = SoundGameDat();
    auto f = fuzz::NewGame();
    Game& g = f->game;
    // Declared after f, so it is destroyed first and takes the surface back while the game still
    // exists.
    fuzz::BackSurfaceLoan back(g);
    fuzz::GiveSprites(g);
    ReadGameDat(g, kGameDat);
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    ReadFieldMaps(g, bytes);
    // The division drops a trailing partial map, so input one byte short of two maps must count as
    // one; whole maps beyond kFieldMapCount must not count either.
    const size_t whole = std::min<size_t>(size / kFieldMapBytes, kFieldMapCount);
    FUZZ_CHECK(g.FieldMapCount == static_cast<int32_t>(whole));
    for (size_t i = 0; i < whole * kFieldMapBytes; ++i)
        FUZZ_CHECK(g.FieldMaps[i / kFieldMapBytes][i % kFieldMapBytes] == data[i]);
    fuzz::PlayGoodLevels(g, 2);
    return 0;
}
