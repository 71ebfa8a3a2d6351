// The keyboard snapshot with edge tests, the joystick folded into it, and typed characters for the two
// text entries. Called by the frame loop (PollInput) and the window's key-press handling (FormKeyPress).
#pragma once

#include <cstdint>
#include <string>

#include "platform/surface.h"

namespace quillane {

struct Game;

// DirectInput key codes the game reacts to.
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

constexpr int32_t kJoystickDeadZone = 307;

platform::HResult InitDirectInput(Game& g);
void PollInput(Game& g);
platform::HResult FoldJoystick(Game& g);
bool KeyJustPressed(const Game& g, uint8_t code);
bool AnyKeyDown(const Game& g);
int32_t SetJoystickAcquired(Game& g, bool acquire);
int32_t FreeJoystick(Game& g);
void FormShow(Game& g);
// One typed character (Enter 13, Backspace 8) for password or name entry.
void FormKeyPress(Game& g, char key);
// A hall-of-fame name takes another character while it is narrower than 160 pixels in the large font
// and shorter than 30 characters; the screen shows when it is full.
bool NameHasRoom(const Game& g, const std::string& name);

// Key names of the harness scripts: "Escape", "A", "5", "#57", ...; -1 for an unknown name.
int32_t KeyCodeFromName(const std::string& name);

}  // namespace quillane
