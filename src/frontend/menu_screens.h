// The screens behind the main menu: password entry, options and the hall of fame.
#pragma once

#include <cstdint>
#include <string>

namespace quillane {

struct AudioState;
struct FrontendState;
struct InputState;
struct PresentationState;
struct RulesState;
struct SettingsState;
struct ShellState;

void OpenPasswordScreen(FrontendState& menus, RulesState& rules);
// True when the entry ends with a password that the check accepts: the caller starts its game.
bool UpdatePasswordScreen(FrontendState& menus, SettingsState& settings, RulesState& rules, InputState& in,
                          AudioState& audio, const PresentationState& g);
void DrawPasswordScreen(PresentationState& g, const FrontendState& menus, const RulesState& rules,
                        const InputState& in);
// Whether the typed password starts a game of the pack being played. A password the pack's checks
// accept for a level beyond its last, or one that another pack's checks accept, is refused with note
// saying so in two lines parted by a line feed; note is empty for any other refusal.
bool PasswordValid(const FrontendState& menus, const RulesState& rules, std::string& note);

void OpenOptions(FrontendState& menus);
void UpdateOptions(FrontendState& menus, SettingsState& settings, const InputState& in, AudioState& audio);
void DrawOptions(PresentationState& g, const FrontendState& menus, const SettingsState& settings,
                 const InputState& in);

// From the main menu: rows appear one by one, no new entry.
void OpenHallOfFame(FrontendState& menus, InputState& in);
// At the end of a game, with its Score and whether it was relaxed: a ranking score asks for a name.
void EnterHallOfFame(FrontendState& menus, SettingsState& settings, InputState& in, int32_t score,
                     bool relaxed = false);
void UpdateHallOfFame(FrontendState& menus, SettingsState& settings, RulesState& rules, InputState& in,
                      AudioState& audio, const PresentationState& g);
void DrawHallOfFame(PresentationState& g, const FrontendState& menus, const SettingsState& settings,
                    const InputState& in, const ShellState& shell);

// The hall of fame's rank numbers end at this x, left of the names at 260; while a name is typed the
// bottom line asks for it, and says when it is full.
constexpr int32_t kHofRankRight = 245;
constexpr const char* kHofNamePrompt = "Enter your name, then press Enter";
constexpr const char* kHofNameFullPrompt = "Name full: press Enter";
// A score of a relaxed game carries this mark right of it, in the small panel font; under the rows a
// line says what it means while a marked row shows.
constexpr int32_t kHofMarkLeft = 538;
constexpr const char* kHofRelaxedMark = "R";
constexpr int32_t kHofLegendY = 512;
constexpr const char* kHofLegend = "R: relaxed pace";

}  // namespace quillane
