// Fuzz target: game.dat's text beside twenty sound field maps; the levels that pass the start-up
// check are set up and played for a few frames.
#include <cstddef>
#include <cstdint>
#include <string>

#include "levels_common.h"

namespace {

std::string SoundFieldsDat() {
    std::string bytes(20 * 660, '\0');
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 37 + i / 660) & 0xFF);
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace quillane;
    static const std::string kFieldsDat = SoundFieldsDat();
    auto f = fuzz::NewGame();
    Game& g = f->game;
    fuzz::BackSurfaceLoan back(g);
    fuzz::GiveSprites(g);
    ReadFieldMaps(g, kFieldsDat);
    ReadGameDat(g, std::string(reinterpret_cast<const char*>(data), size));
    fuzz::PlayGoodLevels(g, 3);
    return 0;
}
