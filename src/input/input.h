// The keyboard snapshot with edge tests and the joystick folded into it, taken once a frame by the
// frame loop (PollInput).
#pragma once

#include <cstdint>
#include <string>

#include "input/actions.h"
#include "platform/surface.h"

namespace quillane {

struct InputState;

constexpr int32_t kJoystickDeadZone = 307;

platform::HResult InitDirectInput(InputState& g);
// False when the keyboard's input was lost and the snapshot is the last frame's again.
bool PollInput(InputState& g);
platform::HResult FoldJoystick(InputState& g);
bool KeyJustPressed(const InputState& g, uint8_t code);
bool AnyKeyDown(const InputState& g);
// What a screen that waits for any key takes: a key down that went down while it waited (see
// BeginKeyWait) and is neither a modifier nor a key of the window's shell (F12, Print Screen, the
// volume keys ...). Alt+Enter, Alt+F4 or F12, quick or held, thus never ends the wait.
bool AnyKeyToContinue(const InputState& g);
// Called where a screen begins to wait for any key: the keys down now are taken for it only once
// they have been let go and pressed again.
void BeginKeyWait(InputState& g);
// The keys down now are let go for the game: the snapshot shows them up until they really are.
void WithholdKeysDown(InputState& g);
// For the Controls screen, which waits for the key or pad control to bind: the lowest key that the
// keyboard (not the pad's fold) pressed in this frame, 0 for none; the first pad control pressed in this
// frame, None for none.
uint8_t FirstKeyPressed(const InputState& g);
// The pad control went down in this frame.
bool PadPressed(const InputState& g, PadControl control);
PadControl FirstPadPressed(const InputState& g);
int32_t SetJoystickAcquired(InputState& g, bool acquire);
int32_t FreeJoystick(InputState& g);
void FormShow(InputState& g);
// Key names of the harness scripts: "Escape", "A", "5", "#57", ...; -1 for an unknown name.
int32_t KeyCodeFromName(const std::string& name);

}  // namespace quillane
