// The attract mode: after the main menu has waited half a minute with no key, the autoplayer plays a
// level, chosen in turn, under the menu music and with a "Demo" marker; any key ends it at once. The
// demo never touches the hall of fame, the settings or game.ini, and leaves the tutorial and the music
// theme of the player's next game as they were.
#pragma once

#include <cstdint>

namespace quillane {

struct AudioState;
struct FrontendState;
struct PresentationState;
struct RulesContext;
struct RulesState;
struct ShellState;

// Frames the main menu waits with no key before a demo starts: 30 seconds.
constexpr int32_t kDemoIdleFrames = 30 * 60;
// The longest a demo plays before the menu comes back: two minutes.
constexpr int32_t kDemoFrames = 120 * 60;

// Called by the main menu every frame it runs: counts the frames with no key and starts the demo.
void CountMenuIdle(FrontendState& menus, RulesContext& g);
// Called by the frame loop right after the key snapshot while a demo runs: a key of the player's ends
// the demo and does nothing else; otherwise the snapshot becomes the autoplayer's. keys_read is false
// when no snapshot was read this frame: what stands in it is then the autoplayer's, not the player's.
void DemoInput(FrontendState& menus, RulesContext& g, bool keys_read);
// Draws the marker over the game screen while a demo runs.
void DrawDemoMarker(PresentationState& screen);

void StartDemo(FrontendState& menus, RulesContext& g);
// Back to the main menu, with the sound, the tutorial and the next theme as they were before the demo.
void EndDemo(ShellState& shell, AudioState& audio, RulesState& rules, FrontendState& menus);

}  // namespace quillane
