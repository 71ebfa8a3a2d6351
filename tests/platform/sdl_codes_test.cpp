// The SDL drivers' conversions: scancodes to DirectInput codes, stick axes and mixer volumes.
#include "platform/sdl_codes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "input/input.h"
#include "input/key_codes.h"
#include "platform/image_io.h"

namespace platform {
namespace {

// Scancodes are USB HID keyboard usages; the codes are DirectInput's DIK_ values.
TEST(ScancodeTable, NamedKeysGetTheirDirectInputCodes) {
    const struct {
        const char* key;
        int32_t scancode;
        uint8_t code;
    } kCases[] = {
        {"A", 4, 0x1E},
        {"Z", 29, 0x2C},
        {"Q", 20, 0x10},
        {"M", 16, 0x32},
        {"1", 30, 0x02},
        {"9", 38, 0x0A},
        {"0", 39, 0x0B},
        {"Return", 40, 0x1C},
        {"Escape", 41, 0x01},
        {"Backspace", 42, 0x0E},
        {"Tab", 43, 0x0F},
        {"Space", 44, 0x39},
        {"Grave", 53, 0x29},
        {"Slash", 56, 0x35},
        {"Caps Lock", 57, 0x3A},
        {"F1", 58, 0x3B},
        {"F10", 67, 0x44},
        {"F11", 68, 0x57},
        {"F12", 69, 0x58},
        {"F13", 104, 0x64},
        {"F15", 106, 0x66},
        {"Print Screen", 70, 0xB7},
        {"Scroll Lock", 71, 0x46},
        {"Pause", 72, 0xC5},
        {"Insert", 73, 0xD2},
        {"Home", 74, 0xC7},
        {"Page Up", 75, 0xC9},
        {"Delete", 76, 0xD3},
        {"End", 77, 0xCF},
        {"Page Down", 78, 0xD1},
        {"Right", 79, 0xCD},
        {"Left", 80, 0xCB},
        {"Down", 81, 0xD0},
        {"Up", 82, 0xC8},
        {"Num Lock", 83, 0x45},
        {"KP /", 84, 0xB5},
        {"KP *", 85, 0x37},
        {"KP -", 86, 0x4A},
        {"KP +", 87, 0x4E},
        {"KP Enter", 88, 0x9C},
        {"KP 1", 89, 0x4F},
        {"KP 5", 93, 0x4C},
        {"KP 7", 95, 0x47},
        {"KP 0", 98, 0x52},
        {"KP .", 99, 0x53},
        {"ISO <>", 100, 0x56},
        {"Apps", 101, 0xDD},
        {"Left Ctrl", 224, 0x1D},
        {"Left Shift", 225, 0x2A},
        {"Left Alt", 226, 0x38},
        {"Left GUI", 227, 0xDB},
        {"Right Ctrl", 228, 0x9D},
        {"Right Shift", 229, 0x36},
        {"Right Alt", 230, 0xB8},
        {"Right GUI", 231, 0xDC},
    };
    for (const auto& c : kCases) EXPECT_EQ(KeyCodeFromScancode(c.scancode), c.code) << c.key;
}

// Letters, digits, punctuation, F1..F12, the editing and arrow blocks, the keypad, the ISO key, the
// menu key and the eight modifiers: every key of a 105-key PC keyboard has a code.
TEST(ScancodeTable, EveryKeyOfAPcKeyboardHasACode) {
    for (int32_t s = 4; s <= 101; ++s) EXPECT_NE(KeyCodeFromScancode(s), 0) << "scancode " << s;
    for (int32_t s = 224; s <= 231; ++s) EXPECT_NE(KeyCodeFromScancode(s), 0) << "scancode " << s;
}

TEST(ScancodeTable, DistinctKeysGiveDistinctCodes) {
    // Other names of one key: ISO hash and backslash, SysRq and Print Screen, mode switch and Right Alt,
    // the media mute and Mute.
    const std::map<int32_t, int32_t> kAliases = {{50, 49}, {154, 70}, {257, 230}, {262, 127}};
    std::map<uint8_t, int32_t> first;
    for (int32_t s = 0; s < kScancodeCount; ++s) {
        const uint8_t code = KeyCodeFromScancode(s);
        if (code == 0) continue;
        const auto [it, inserted] = first.emplace(code, s);
        if (inserted) continue;
        const auto alias = kAliases.find(s);
        EXPECT_TRUE(alias != kAliases.end() && alias->second == it->second)
            << "scancodes " << it->second << " and " << s << " both give " << int(code);
    }
}

TEST(ScancodeTable, KeysWithoutACodeAndNumbersOutsideGiveZero) {
    for (int32_t s : {-1, 0, 1, 3, 107, 115, 176, 221, kScancodeCount, 100000}) {
        EXPECT_EQ(KeyCodeFromScancode(s), 0) << "scancode " << s;
    }
    const auto table = MakeScancodeTable();
    for (int32_t s = 0; s < kScancodeCount; ++s) ASSERT_EQ(table[s], KeyCodeFromScancode(s));
}

// The harness scripts name keys by their letters and digits; a key pressed on the real keyboard must
// reach the same code.
TEST(ScancodeTable, AgreesWithTheHarnessKeyNames) {
    for (char c = 'A'; c <= 'Z'; ++c) {
        EXPECT_EQ(quillane::KeyCodeFromName(std::string(1, c)), KeyCodeFromScancode(4 + (c - 'A'))) << c;
    }
    for (char c = '1'; c <= '9'; ++c) {
        EXPECT_EQ(quillane::KeyCodeFromName(std::string(1, c)), KeyCodeFromScancode(30 + (c - '1'))) << c;
    }
    EXPECT_EQ(quillane::KeyCodeFromName("0"), KeyCodeFromScancode(39));
    EXPECT_EQ(quillane::KeyCodeFromName("Backspace"), KeyCodeFromScancode(42));
    EXPECT_EQ(quillane::KeyCodeFromName("Tab"), KeyCodeFromScancode(43));
}

TEST(ScaleAxis, BothEndsReachAThousandAndCentreStaysZero) {
    const struct {
        int32_t raw, scaled;
    } kCases[] = {{-32768, -1000}, {32767, 1000},  {0, 0},          {-1, 0},      {1, 0},
                  {16384, 500},    {-16384, -500}, {-40000, -1000}, {40000, 1000}};
    for (const auto& c : kCases) EXPECT_EQ(ScaleAxis(c.raw), c.scaled) << c.raw;
}

TEST(ScaleAxis, NeverGoesBackwardsOverTheWholeRange) {
    int32_t previous = ScaleAxis(-32768);
    for (int32_t raw = -32767; raw <= 32767; ++raw) {
        const int32_t v = ScaleAxis(raw);
        ASSERT_GE(v, previous) << raw;
        ASSERT_LE(v - previous, 1) << raw;
        previous = v;
    }
}

TEST(MixerVolume, MapsHundredToTheMixersFullScale) {
    const struct {
        int32_t volume, mixer;
    } kCases[] = {{0, 0}, {1, 1}, {11, 14}, {33, 42}, {50, 64}, {89, 114}, {100, 128}, {-5, 0}, {250, 128}};
    for (const auto& c : kCases) EXPECT_EQ(MixerVolume(c.volume), c.mixer) << c.volume;
}

// The window must show the colours the screenshots store: every one of the 65536 pixel values.
TEST(Widen565, GivesTheScreenshotColoursOpaque) {
    Surface all(256, 256);
    for (int32_t v = 0; v < 65536; ++v) all.SetPixel(v % 256, v / 256, static_cast<uint16_t>(v));
    const Image expected = SurfaceToImage(all);
    std::vector<unsigned char> out(65536 * 4 + 4, 0xAB);
    Widen565(all.Pixels(), out.data(), 65536);
    for (int32_t v = 0; v < 65536; ++v) {
        uint32_t got = 0;
        std::memcpy(&got, &out[static_cast<size_t>(v) * 4], 4);
        const uint8_t* rgb = &expected.rgb[static_cast<size_t>(v) * 3];
        const uint32_t want = 0xFF000000u | (uint32_t{rgb[0]} << 16) | (uint32_t{rgb[1]} << 8) | rgb[2];
        ASSERT_EQ(got, want) << "pixel " << std::hex << v;
    }
    EXPECT_EQ(out[65536 * 4], 0xAB) << "wrote past the end";
}

// Each step is the window's Alt+Enter switch ('T') or a snapshot: R Return, K keypad Enter, A left Alt,
// G right Alt, '-' nothing down. `seen` is what the game reads of Enter after each snapshot.
TEST(AltEnterFilter, TheSwitchingPressNeverReachesTheGame) {
    const struct {
        const char* name;
        std::vector<std::string> steps;
        std::string seen;  // one letter a snapshot: E Enter down, . up
    } kCases[] = {
        {"plain Return", {"R", "R", "-"}, "EE."},
        {"Alt+Return held, Alt let go first", {"AR", "R", "-", "R"}, "...E"},
        {"switch seen only as an event, Return later without Alt", {"T", "R", "R", "-", "R"}, "...E"},
        {"the whole press between two snapshots", {"T", "-", "R"}, ".E"},
        {"right Alt with keypad Enter", {"GK", "K", "-", "K"}, "...E"},
        {"Return held on after Alt+Return, then Alt+Return again", {"AR", "R", "T", "R", "-"}, "...."},
    };
    for (const auto& c : kCases) {
        AltEnterFilter filter;
        std::string seen;
        for (const std::string& step : c.steps) {
            if (step == "T") {
                filter.Toggled();
                continue;
            }
            uint8_t state[256] = {};
            for (char key : step) {
                if (key == 'R') state[0x1C] = 0x80;
                if (key == 'K') state[0x9C] = 0x80;
                if (key == 'A') state[0x38] = 0x80;
                if (key == 'G') state[0xB8] = 0x80;
            }
            filter.Filter(state);
            seen += (state[0x1C] || state[0x9C]) ? 'E' : '.';
            // Alt itself still reaches the game.
            if (step.find('A') != std::string::npos) {
                EXPECT_EQ(state[0x38], 0x80) << c.name;
            }
        }
        EXPECT_EQ(seen, c.seen) << c.name;
    }
}

}  // namespace
}  // namespace platform
