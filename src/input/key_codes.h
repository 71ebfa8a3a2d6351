// DirectInput key codes: the indices of the key snapshot. Read by input/ (the action table), by the shell
// (scripts, recordings, state dumps) and by tests that press keys; the game reads actions instead.
#pragma once

#include <cstdint>

namespace quillane {

constexpr uint8_t DIK_ESCAPE = 1;
constexpr uint8_t DIK_Y = 21;
constexpr uint8_t DIK_P = 25;
constexpr uint8_t DIK_RETURN = 28;
constexpr uint8_t kKeyBackspace = 14;
constexpr uint8_t DIK_N = 49;
constexpr uint8_t DIK_SPACE = 57;
constexpr uint8_t DIK_PAUSE = 197;
constexpr uint8_t DIK_UP = 200;
constexpr uint8_t DIK_LEFT = 203;
constexpr uint8_t DIK_RIGHT = 205;
constexpr uint8_t DIK_DOWN = 208;

}  // namespace quillane
