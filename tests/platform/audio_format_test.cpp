// Which bytes pass as Ogg Vorbis: every file the forge writes, and nothing that would take another
// decoder (Opus or FLAC in Ogg, WAV) or that ends inside the first page.
#include <gtest/gtest.h>

#include <string>

#include "platform/audio_format.h"
#include "support/test_game.h"

namespace quillane::testing {
namespace {

// The first page of a forged sound, changed by the case.
std::string FirstPage() {
    return ReadFile(std::string(QUILLANE_GAME_DIR) + "/sounds/MenuMove.ogg").substr(0, 58);
}

struct FormatCase {
    const char* name;
    std::string bytes;
    bool vorbis;
};

void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << c.name;
}

template <typename F>
std::string With(std::string s, F change) {
    change(s);
    return s;
}

class AudioFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(AudioFormat, OnlyOggVorbisPasses) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(platform::IsOggVorbis(reinterpret_cast<const uint8_t*>(c.bytes.data()), c.bytes.size()),
              c.vorbis);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AudioFormat,
    ::testing::Values(
        FormatCase{"ForgedFirstPage", FirstPage(), true},
        FormatCase{"ForgedMusic", ReadFile(std::string(QUILLANE_GAME_DIR) + "/music/theme1.ogg"), true},
        FormatCase{"Empty", "", false}, FormatCase{"CaptureOnly", "OggS", false},
        FormatCase{"CutInsideThePage", FirstPage().substr(0, 57), false},
        // The header's 16 bytes whole: a literal alone would end at its first zero byte.
        FormatCase{"Wav", std::string("RIFF\x24\x00\x00\x00WAVEfmt ", 16) + std::string(46, '\0'), false},
        FormatCase{"OpusInOgg", With(FirstPage(), [](std::string& s) { s.replace(28, 8, "OpusHead"); }),
                   false},
        FormatCase{"FlacInOgg",
                   With(FirstPage(),
                        [](std::string& s) {
                            s.replace(28, 5,
                                      "\x7F"
                                      "FLAC");
                        }),
                   false},
        FormatCase{"PageOfALaterVersion", With(FirstPage(), [](std::string& s) { s[4] = 1; }), false},
        FormatCase{"NotTheStreamsFirstPage", With(FirstPage(), [](std::string& s) { s[5] = 0; }), false},
        FormatCase{"HeaderAfterAnotherSegment", With(FirstPage(), [](std::string& s) { s[26] = 2; }), false},
        FormatCase{"SetupHeaderFirst", With(FirstPage(), [](std::string& s) { s[28] = 5; }), false}),
    [](const ::testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillane::testing
